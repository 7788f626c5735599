#include "backend/Input.h"

#include "backend/StandInAds.h"
#include "support/Play.h"

namespace {

using namespace platform;
using backend::toKey;

std::optional<Touch> touchOf(const SDL_Event& event) {
    // The layout was fixed at 1280x640; the window has since been made square, which puts bars above and below.
    return backend::toTouch(event, Screen::fromPixels({1280, 640}, {1280, 640}), {640, 640});
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    return {.button = {.type = type, .which = which, .button = button, .x = x, .y = y}};
}

TEST(Input, MapsTheLeftButtonAndRealFingersThroughTheLetterbox) {
    // The layout is drawn at half size, 320 high, between bars of 160. Window x 160 is layout
    // pixel 320, and the middle 640 units start there, so x becomes 0.
    EXPECT_EQ(touchOf(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 320))->point, (Point{0, 320}));

    const Touch outside = *touchOf(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, -40));
    EXPECT_EQ(outside.phase, TouchPhase::ended);
    // Beyond the window, the point is held to the layout's corner.
    EXPECT_EQ(outside.point, (Point{960, 0}));

    const Touch finger = *touchOf({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 7, .x = 0.5, .y = 0.75}});
    EXPECT_EQ(finger.point, (Point{320, 640}));
    EXPECT_EQ(finger.finger, 7);
    EXPECT_NE(finger.finger, outside.finger);
}

TEST(Input, DropsHoveringOtherButtonsEchoesOfTouchesAndKeyRepeat) {
    EXPECT_FALSE(touchOf({.motion = {.type = SDL_MOUSEMOTION}}));
    EXPECT_FALSE(touchOf(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)));
    // SDL also reports a touch as a mouse event, which would count it twice.
    EXPECT_FALSE(touchOf(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(toKey({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_q}}}));
    EXPECT_EQ(toKey({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q}}})->name, "q");
}

TEST(StandInAds, TheVideoTakesAllTouchesAndRewardsOnlyAfterFiveSeconds) {
    using enum AdEvent;
    support::Play play(support::programOf([] {}));
    const Owner game;
    std::vector<AdEvent> heard;
    backend::StandInAds ads;
    ads.init({game, [&](AdEvent event) { heard.push_back(event); }}, {});

    for (const auto& [wait, expected] : {std::pair{4900ms, std::vector{displayed, closed}},
                                         std::pair{5100ms, std::vector{displayed, reward, closed}}}) {
        ads.load(AdKind::rewardedVideo, {});
        play.run(50ms);
        // Drops the events of loading, so only those of the showing are compared.
        heard.clear();
        ads.show(AdKind::rewardedVideo);
        // Covers the screen and is made after the card, yet must lie beneath it.
        const Rect madeLater = newRect({}, {320, 320, 640, 640});
        madeLater.onTap(game, [] { ADD_FAILURE() << "a tap went through the card"; });
        play.run(wait);
        play.tap({320, 320});
        play.run(1s);
        EXPECT_EQ(heard, expected);
        madeLater.remove();
    }
    EXPECT_TRUE(play.look().objects.empty());
}

} // namespace
