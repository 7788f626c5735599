/*
 * Plays by looking, acting and letting time pass, over and over. `playUntil` has `act` choose one
 * response to each look, runs the game for a reaction time, then has `sitThroughAds` answer and
 * record the events. Prompts come before the scene's own handling. `finger` carries a held touch
 * from one look to the next, and `tap` lifts it first.
 */
#include "players/StagePlayer.h"

#include "players/Chase.h"

#include <algorithm>
#include <array>

namespace players {

using namespace platform;
using drive::Look;
using drive::Seen;

namespace {

// One look serves five frames of 20 ms.
constexpr Millis reactionTime = 100ms;
/// The longest frame that the game counts in full.
constexpr Millis frameTime = 20ms;
constexpr Point screenCentre{320, 320};

std::optional<Seen> findButton(const Look& look, std::string_view sheet, std::string_view sequence) {
    const auto found = std::ranges::find_if(
        look.objects, [&](const Seen& seen) { return seen.sequence == sequence && seen.file.ends_with(sheet); });
    return found == look.objects.end() ? std::nullopt : std::optional(*found);
}

} // namespace

bool StagePlayer::playUntil(const std::function<bool()>& isDone, Millis limit) {
    const Millis end = harness.time() + limit;
    while (!isDone() && harness.time() < end) {
        act(harness.look());
        harness.run(reactionTime, frameTime);
        sitThroughAds();
    }
    // Lifts a finger that `fight` may have left down, before the condition is asked one last time.
    release();
    return isDone();
}

void StagePlayer::sitThroughAds() {
    for (drive::Event& event : harness.takeEvents()) {
        if (event.type == "ad" && event.text("action") == "show") {
            if (event.text("kind") == "rewardedVideo") {
                // The reward must precede the closing, and only a rewarded video gets one.
                harness.ad(AdEvent::reward);
            }
            harness.ad(AdEvent::closed);
        }
        heard.push_back(std::move(event));
    }
}

void StagePlayer::act(const Look& look) {
    if (answerPrompt(look)) {
        return;
    }
    const std::string scene = harness.scene();
    if (scene == "Scenes.Game") {
        fight(look);
    } else if (const auto play = findButton(look, "button3.png", "play"); play && scene != "Scenes.Home") {
        tap(play->at());
    } else if (scene == "Scenes.Shop") {
        shop(look);
    } else if (look.text("TOUCH TO START")) {
        tap(screenCentre);
    }
}

bool StagePlayer::answerPrompt(const Look& look) {
    if (look.picture("Res/UIs/cursor.png")) {
        tap(screenCentre);
    } else if (const auto arrow = findButton(look, "tutorial.png", "arrow")) {
        tap({arrow->box.x, arrow->box.bottom()});
    } else if (const auto later = look.text("Maybe later")) {
        tap(later->at());
    } else if (const auto watch = look.text("Watch")) {
        tap(watch->at());
    } else {
        // The hat alone counts as a prompt but gets no tap, so `act` does nothing and time runs
        // on.
        return findButton(look, "tutorial.png", "hat").has_value();
    }
    return true;
}

void StagePlayer::shop(const Look& look) {
    constexpr std::array categories{"hat", "cloak", "broom"};
    const auto isStarterPrice = [](const Seen& seen) { return seen.text == "100" && seen.box.y > screenCentre.y; };
    if (const auto buy = findButton(look, "button3.png", "big")) {
        tap(buy->at());
    } else if (const auto price = std::ranges::find_if(look.objects, isStarterPrice); price != look.objects.end()) {
        // The counter moves only when there is neither a buy button nor a starter price. It is
        // raised before use, so the first search is for "cloak", then "broom", then "hat".
        tap(price->at());
    } else if (const auto next = findButton(look, "button5.png", categories.at(++categoriesSeen % categories.size()))) {
        tap(next->at());
    }
}

void StagePlayer::fight(const Look& look) {
    if (!look.text("TIME:")) {
        // Without a target the finger stays as it is, neither moved nor lifted.
        tap(screenCentre);
    } else if (const std::optional<Point> target = chase(look)) {
        hold(*target);
    }
}

void StagePlayer::tap(Point point) {
    release();
    harness.tap(point);
}

void StagePlayer::hold(Point point) {
    // The first call puts the finger down and later ones drag it, until `release` clears `finger`.
    harness.touch(finger ? TouchPhase::moved : TouchPhase::began, point);
    finger = point;
}

void StagePlayer::release() {
    if (finger) {
        harness.up(*std::exchange(finger, std::nullopt));
    }
}

} // namespace players
