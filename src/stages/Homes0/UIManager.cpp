/*
 * Makes the title pieces of every language once, each with a start outside the frame and an end in
 * the title. readyPlay flies in those of the current language, and hidePlay sends back whichever
 * are visible. All flights share one tag, so each stage can stop the flights of the one before.
 */
#include "stages/Homes0/UIManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

#include <array>

namespace Homes0 {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

constexpr const char* tag = "homeTitleTag";
constexpr int pieceCount = 3;

struct Flight {
    Point from; ///< From the end point, in frame widths and heights.
    Millis delay;
    Millis time;
};

// The first piece comes from the left, the second from the right and the third from above. They
// arrive after 700, 1000 and 1500 ms, one after the other.
constexpr std::array<Flight, pieceCount> flights{{
    {{-4, 0}, 200ms, 500ms},
    {{4, 0}, 500ms, 500ms},
    {{0, -4}, 1200ms, 300ms},
}};

/// Lengths are in frame widths, so that the pieces keep together on every screen.
struct Pose {
    Point offset; ///< From the title's middle.
    double width;
    double rotation;
};

struct Title {
    const char* lang;
    std::array<Pose, pieceCount> poses;
};

constexpr std::array titles{
    Title{"EN", {{{{-0.1, -0.04}, 0.25, -15}, {{0.12, -0.07}, 0.25, -10}, {{0, 0.04}, 0.5, -5}}}},
    Title{"KO", {{{{-0.09, -0.07}, 0.25, 0}, {{0.09, -0.07}, 0.25, 0}, {{0, 0.04}, 0.4, 0}}}},
};

} // namespace

UIManager::UIManager(Group group) {
    const Box frame = meta().pos.frame;
    const Point middle{frame.x, frame.top() + 0.31 * frame.height};
    for (const auto& [lang, poses] : titles) {
        for (int number = 1; number <= pieceCount; ++number) {
            const Pose& pose = poses.at(number - 1);
            const Point from = flights.at(number - 1).from;
            // Offsets use the frame's width on both axes, but flights use its height for y. In a
            // frame of 600 by 1000, the third piece ends 24 below the title's middle and starts
            // 4000 above its end.
            const Point end = middle + pose.offset * frame.width;
            const Point start = end + Point{from.x * frame.width, from.y * frame.height};
            // Numbers count from 1 as in the file names, so "EN" and 1 give EN1.png, while the
            // arrays are read at number - 1.
            const Image image = newImage(group, "Res/Titles/" + (lang + std::to_string(number)) + ".png", start);
            image.fitWidth(pose.width * frame.width).setRotation(pose.rotation);
            pieces.push_back({lang, number, start, end, image});
        }
    }
}

void UIManager::startPlay() const {
    hideTitle();
    levelBadge().startPlay(Commons::Region::home);
    starBar().startPlay(Commons::Region::home);
    coinCounter().startPlay(Commons::Region::home);
    countdown().startPlay(Commons::Region::home);
}

void UIManager::readyPlay() const {
    hideTitle();
    for (const Piece& piece : pieces) {
        // The language is read at each entry, so a change since the last visit takes effect here.
        // A language without an entry in `titles` shows no title.
        if (piece.lang == profile().getCurLang()) {
            const Flight& flight = flights.at(piece.number - 1);
            // The piece is visible from now on but waits at its start, outside the frame, until
            // the delay is over. The "back" easing carries it slightly past its end before it
            // settles.
            animate(piece.image.setPosition(piece.start).show())
                .after(flight.delay)
                .moveTo(piece.end)
                .over(flight.time)
                .eased(ease::out<ease::back>)
                .tagged(tag)
                .onStart(*this, [number = piece.number] { sounds().sound("title" + std::to_string(number)); });
        }
    }
}

void UIManager::hidePlay() const {
    cancel(tag);
    for (const Piece& piece : pieces) {
        // Visibility, not language, picks the pieces, so those that flew in also leave if the
        // language has changed meanwhile. One caught in flight is first put at its end, so that
        // all leave from their places in the title.
        if (piece.image.isVisible()) {
            animate(piece.image.setPosition(piece.end)).moveTo(piece.start).over(100ms).tagged(tag).thenHide();
        }
    }
}

void UIManager::hideTitle() const {
    // Cancelling alone would leave a piece standing where its flight stopped, so each one is
    // hidden as well.
    cancel(tag);
    for (const Piece& piece : pieces) {
        piece.image.hide();
    }
}

} // namespace Homes0
