/*
 * Tests what the title shows besides play: the rate board, the option board, the switches and the
 * footprints. `Extras` starts the title from a given option file; a test then taps sprites, lets
 * time run, and compares the picture, the events and the saved files. Checks depend on their
 * order, since reading sounds or events of one type drops all others so far. The last test leaves
 * the screen aside and checks many planned walks by their geometry alone.
 */
#include "shell/Services.h"
#include "support/Play.h"
#include "title/Homes/Walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string printsFile = "Res/Homes/skin.png";

/// The workbench's title, waiting for a tap.
struct Extras : Play {
    explicit Extras(const std::string& options = R"({"consent": "consent"})", drive::DeviceTraits traits = {})
        : Play("title-extras", std::move(traits), {{"optionfile.json", options}}) {
        run(100ms);
    }

    Value option(std::string_view name) const { return saved("optionfile.json")[name]; }
    // `value` throws when the text is not on screen, which ends the test there.
    Point placeOf(std::string_view text) const { return look().text(text).value().at(); }

    void open(std::string_view button) {
        tapSprite(button);
        // Long enough for a board to finish appearing, as it ignores touches until then. Dropping
        // the events afterwards leaves out the sounds of opening it.
        run(600ms);
        takeEvents();
    }
};

/// The footprints in view, in the order of the walk.
std::vector<drive::Seen> shownPrints(const Play& play) {
    std::vector<drive::Seen> shown;
    std::ranges::copy_if(play.look().objects, std::back_inserter(shown),
                         [&](const drive::Seen& seen) { return seen.file == printsFile; });
    return shown;
}

TEST(RateBoard, StoresEachAnswerOnceItHasSlidOut) {
    struct Case {
        std::string row, stored;
        std::size_t popups;
    };
    Extras play;
    for (const auto& [row, stored, popups] :
         {Case{"Rate it now", "no", 1}, Case{"Remind me later", "yet", 0}, Case{"No, thanks", "no", 0}}) {
        SCOPED_TRACE(row);
        play.open("review");
        play.tap(play.placeOf(row));
        // The press gives one sound and the release on the same row the other; a press that slides
        // off gives just the first.
        EXPECT_EQ(play.takeSounds(), (Strings{"button1", "button1"}));
        play.run(250ms);
        // The answer is held back while the board slides: nothing is reported after 250 ms, but
        // the file has it by 350 ms.
        EXPECT_THAT(play.takeEvents(), IsEmpty());
        play.run(100ms);
        EXPECT_EQ(play.saved("gamefile.json")["rate"]["status"], Value(stored));
        EXPECT_EQ(play.take("popup").size(), popups);
        // The top of the screen is 0, so the row has gone out above it.
        EXPECT_LT(play.placeOf(row).y, 0);
    }
    // Three boards have been opened by now; had the earlier ones stayed, their texts would be
    // counted too.
    EXPECT_EQ(std::ranges::count(play.look().texts(), "No, thanks"), 1) << "an earlier board was left behind";
}

TEST(RateBoard, StaysUpForTouchesThatAreEarlyOutsideOrSlideOff) {
    constexpr Point yesRow{320, 400};
    Extras play;
    play.tapSprite("review");
    play.run(250ms);
    play.takeEvents();
    // This is on a row, but comes 250 ms after opening, while the board is still on its way in.
    // The next two taps come when it has arrived: one lies above the answers, the other beside the
    // column.
    play.tap(yesRow);
    play.run(100ms);
    play.tap({320, 200});
    play.tap({-200, 400});
    EXPECT_THAT(play.takeSounds(), IsEmpty());

    play.down(yesRow);
    // Rows are 80 units apart here, 2.5 tiles of 32, so the finger moves from the row at 400 to
    // the next one at 480. Letting go there must choose neither.
    play.move({320, 480});
    play.up({320, 480});
    // An accepted answer would have slid the board out within this time.
    play.run(500ms);
    EXPECT_EQ(play.takeSounds(), Strings{"button1"});
    EXPECT_EQ(play.placeOf("Rate it now"), yesRow);
}

TEST(RateBoard, IsAColumnOfRowsOverThePlayfieldOnBothScreens) {
    struct Row {
        std::string text;
        double rowsBelowCentre;
    };
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Extras play(R"({"consent": "consent"})", {.size = size});
        play.open("review");
        const Box& map = shell::meta().pos.map;
        // A row's height; the column is five of them wide and seven high, the message taking three.
        const double row = 2.5 * shell::meta().tileSize;
        for (const auto& [text, below] : {Row{"Rate it now", 1}, Row{"No, thanks", 2}, Row{"Remind me later", 3}}) {
            const Point centre{map.x, map.y + below * row};
            EXPECT_EQ(play.placeOf(text), centre) << text;
            const auto isRow = [&](const drive::Seen& seen) {
                return seen.kind == "rect" && seen.box == Box{centre.x, centre.y, 5 * row, row};
            };
            EXPECT_TRUE(std::ranges::any_of(play.look().objects, isRow)) << text;
        }
    }
}

TEST(OptionBoard, StoresALayoutOnTouchDownAndReportsItOnClosing) {
    Extras play;
    play.tapSprite("option");
    play.tapSprite("1"); // Too early: the board is still appearing.
    // The option file given at the start names no layout, so 3 is what the program filled in.
    EXPECT_EQ(play.option("button"), Value(3));

    play.run(600ms);
    play.down(play.runToSprite("2").at());
    EXPECT_EQ(play.option("button"), Value(2));
    // Let go over another layout: the choice was made by the press, so 2 has to stay.
    play.up(play.runToSprite("1").at());
    EXPECT_GE(play.runToSprite("close").box.top(), 0) << "the button is cut off by the screen's edge";
    play.tapSprite("close");
    play.run(600ms);
    EXPECT_THAT(play.take("design"), ElementsAre(HasSubstr("option:option2")));

    // Starts the program again over the same folder, to show that opening the board does not put
    // the default back over the stored 2.
    play.start();
    // The tap in `open` does not wait, so the restarted title must show its button first.
    play.runToSprite("option");
    play.open("option");
    EXPECT_EQ(play.option("button"), Value(2));
}

TEST(OptionBoard, DrawsTheLayoutsThatAreNotChosenAtHalfBrightness) {
    Extras play;
    play.open("option");
    const auto lightOf = [&](std::string_view layout) { return play.light(play.look().sprite(layout).value().box); };
    const long dimmed = lightOf("2");
    // The finger stays down, as the press alone chooses the layout.
    play.down(play.look().sprite("2").value().at());
    // Full brightness would be about twice the dimmed sum. Asking for more than one and a half
    // times leaves room for whatever else shows within the box: 1000 before needs over 1500 now.
    EXPECT_GT(lightOf("2"), 3 * dimmed / 2);
}

TEST(OptionBoard, ReplacesAStoredLayoutThatDoesNotExist) {
    // Layouts run from 1 to 3, so 9 matches no picture.
    Extras play(R"({"consent": "not", "button": 9})");
    play.open("option");
    EXPECT_EQ(play.option("button"), Value(3));
}

TEST(OptionBoard, StandsTheThreeLayoutsInAColumnOnBothScreens) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Extras play(R"({"consent": "consent"})", {.size = size});
        play.open("option");
        const Box& map = shell::meta().pos.map;
        for (int layout = 1; layout <= 3; ++layout) {
            const Box picture = play.look().sprite(std::to_string(layout)).value().box;
            // `y` is a box's centre, so layout 2 stands in the middle of the map, with 1 and 3
            // three tenths of its height above and below.
            EXPECT_EQ(picture.centre(), (Point{map.x, map.y + (layout - 2) * 0.3 * map.height})) << layout;
            EXPECT_DOUBLE_EQ(picture.width, 0.5 * map.width) << layout;
        }
        const Box close = play.look().sprite("close").value().box;
        // The map's right edge is half its width from the centre, so the button's centre stands an
        // eighth of the width inside it.
        EXPECT_DOUBLE_EQ(close.x, map.x + 0.375 * map.width);
        EXPECT_DOUBLE_EQ(close.width, 2 * shell::meta().tileSize);
    }
}

TEST(Switches, ShowTheirOptionsByFrame) {
    Extras play;
    // The two switches number their frames the opposite way: sound shows 2 when on and 1 when off,
    // consent shows 1 when given and 2 when not.
    EXPECT_EQ(play.runToSprite("sound").frame, 2);
    EXPECT_EQ(play.runToSprite("consent").frame, 1);
    play.tapSprite("sound");
    play.tapSprite("consent");
    EXPECT_EQ(play.runToSprite("sound").frame, 1);
    EXPECT_EQ(play.runToSprite("consent").frame, 2);
    EXPECT_EQ(play.option("sound"), Value(false));
    EXPECT_EQ(play.option("consent"), Value("not"));
}

TEST(Switches, AnAnswerOfTheTrackingPromptCannotBeSwitched) {
    Extras play(R"({"consent": "authorized"})");
    play.run(600ms);
    EXPECT_FALSE(play.look().sprite("consent"));
}

TEST(Footstep, WalksAgainInOneStyleAndLeavesWithTheTitle) {
    Extras play;
    // Counted before the first walk, as the measure of what may remain after each one.
    const std::size_t objectsAtRest = play.look().objectCount;
    const auto isWalking = [&] { return play.look().picture(printsFile).has_value(); };
    // An `ASSERT`, because the next line dereferences the picture that this waits for.
    ASSERT_TRUE(play.runUntil(isWalking, 2000ms));
    const drive::Seen first = *play.look().picture(printsFile);
    // The second print is not out yet at 750 ms but is at 850 ms, which the next test relies on.
    // The first has faded to 1 - 0.375 = 0.625 by now.
    play.run(750ms);
    ASSERT_EQ(shownPrints(play).size(), 1U);
    EXPECT_NEAR(shownPrints(play).front().alpha, 1 - 750.0 / 2000, 0.02) << "each print fades over two seconds";

    for (int walk = 2; walk <= 4; ++walk) {
        SCOPED_TRACE(walk);
        ASSERT_TRUE(play.runUntil([&] { return !isWalking(); }));
        EXPECT_EQ(play.look().objectCount, objectsAtRest) << "the prints of the last walk are left behind";
        ASSERT_TRUE(play.runUntil(isWalking, 2100ms));
        EXPECT_EQ(play.look().picture(printsFile)->sequence, first.sequence);
    }

    play.tap({320, 600});
    play.runToScene("Scenes.Map");
    // The pause between walks is at most 2100 ms, so five seconds would show a walk that still
    // went on behind the new scene.
    EXPECT_FALSE(play.runUntil(isWalking, 5s));
}

TEST(Footstep, PrintsAreATileApartThreeQuartersOfOneWideAndFaceTheWayTheyGo) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Extras play(R"({"consent": "consent"})", {.size = size});
        const double tile = shell::meta().tileSize;
        std::set<bool> isAcross;
        // Which way a walk goes varies, so up to eight are watched, stopping once both axes have
        // been seen.
        for (int walk = 0; walk < 8 && isAcross.size() < 2; ++walk) {
            ASSERT_TRUE(play.runUntil([&] { return !shownPrints(play).empty(); }, 2100ms));
            play.run(850ms);
            const std::vector<drive::Seen> shown = shownPrints(play);
            ASSERT_EQ(shown.size(), 2U);
            // Earlier print to later one, so the step points the way the walk goes.
            const Point step = shown[1].at() - shown[0].at();
            EXPECT_NEAR(step.length(), tile, 1e-6);
            EXPECT_NEAR(shown[1].box.width, 0.75 * tile, 1e-6);
            // Unturned, a print points up; each heading turns it a quarter further, as +x is a quarter from up.
            EXPECT_NEAR(std::remainder(shown[1].rotation - degrees(step.angle()) - 90, 360), 0, 1e-6);
            isAcross.insert(std::abs(step.x) > 0);
            // Waits for the walk to vanish, or the next round would measure its remaining prints
            // again.
            ASSERT_TRUE(play.runUntil([&] { return shownPrints(play).empty(); }));
        }
        EXPECT_EQ(isAcross.size(), 2U) << "walks both across and down";
    }
}

/// How far a point lies beyond the frame's edge that a heading walks towards; negative inside.
double beyondEdge(const Box& frame, Point point, Homes::Heading heading) {
    // `y` grows downwards. With a frame from 0 to 640, a point at y = 16 gives -16 for `up` and
    // -624 for `down`; one at y = 650 gives 10 for `down`.
    switch (heading) {
    case Homes::Heading::right:
        return point.x - frame.right();
    case Homes::Heading::down:
        return point.y - frame.bottom();
    case Homes::Heading::left:
        return frame.left() - point.x;
    case Homes::Heading::up:
        return frame.top() - point.y;
    }
    return 0;
}

/// A quarter turn clockwise.
Homes::Heading turnedRight(Homes::Heading heading) {
    // Relies on the headings being numbered 1 to 4 in the order right, down, left, up: 4 % 4 + 1
    // leads from up back to right.
    return static_cast<Homes::Heading>(static_cast<int>(heading) % 4 + 1);
}

Point stepOf(Homes::Heading heading) {
    constexpr std::array<Point, 4> steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // The table follows the same numbering, starting from 1; `at` throws for a heading outside it.
    return steps.at(static_cast<std::size_t>(heading) - 1);
}

bool isAcross(Homes::Heading heading) {
    return heading == Homes::Heading::right || heading == Homes::Heading::left;
}

TEST(Footstep, EveryWalkComesInAtAnEdgeAndLeavesWithAtMostOneTurn) {
    using Homes::Heading;
    const Play chance(programOf([] {}));
    // The second frame is the 4:3 screen scaled to a height of 640, which makes it about 853.3
    // wide.
    for (const auto& [frame, stride] :
         {std::pair{Box{320, 320, 1136, 640}, 32.0}, {{320, 320, 1024.0 * 640 / 768, 640}, 24}}) {
        SCOPED_TRACE(frame.width);
        const auto stepsAcross = [&](bool across) {
            // Rounded up to whole strides: 1136 / 32 = 35.5 gives 36 across, and 640 / 32 gives 20
            // down.
            return static_cast<int>(std::ceil((across ? frame.width : frame.height) / stride));
        };
        std::set<std::pair<Heading, Heading>> courses;
        std::set<std::pair<bool, int>> firstRuns; ///< Across or not, and the prints after the first.
        // Enough walks for the checks after the loop, which want each course and both the shortest
        // and the longest first run to have come up.
        for (int count = 0; count < 500; ++count) {
            const std::vector<Homes::Print> walk = Homes::planWalk(frame, stride);
            const Heading first = walk.front().heading;
            const Point start = walk.front().point;
            // Half a stride inside the edge behind it, and a stride or more from the corners.
            ASSERT_NEAR(beyondEdge(frame, start, turnedRight(turnedRight(first))), -stride / 2, 1e-9);
            ASSERT_LE(beyondEdge(frame, start, turnedRight(first)), -stride);
            ASSERT_LE(beyondEdge(frame, start, turnedRight(turnedRight(turnedRight(first)))), -stride);
            for (std::size_t next = 1; next < walk.size(); ++next) {
                // A print is reached by its own heading, so the first print after a turn already
                // lies a stride to the side of the corner.
                ASSERT_EQ(walk[next].point, walk[next - 1].point + stepOf(walk[next].heading) * stride);
            }

            const auto turn =
                std::ranges::find_if(walk, [&](const Homes::Print& print) { return print.heading != first; });
            // The index of the last print with the first heading. If print 5 is the first to face
            // another way, `run` is 4 and `walk[4]` is the corner. Without a turn, `turn` is the
            // end and this is the walk's last print.
            const int run = static_cast<int>(turn - walk.begin()) - 1;
            ASSERT_GE(run, 3);
            ASSERT_LE(run, stepsAcross(isAcross(first)) + 3);
            firstRuns.emplace(isAcross(first), run);
            const Point corner = walk[run].point;
            // Tells the two endings apart: a first run that stops in or close to the frame has to
            // turn, while one that stops farther out is already the whole walk.
            if (frame.grown(stride / 2).contains(corner)) {
                ASSERT_NE(turn, walk.end());
                const double ahead = std::abs(beyondEdge(frame, corner, turn->heading));
                // Enough strides to reach the edge, and one more: from a corner 100 units away,
                // ceil(3.125) + 1 = 5 prints, the last 60 beyond it. The extra one also carries a
                // walk out when the distance is a whole number of strides.
                ASSERT_EQ(walk.end() - turn, std::ceil(ahead / stride) + 1);
            } else {
                ASSERT_EQ(turn, walk.end()) << "a walk that has left makes no turn";
            }
            ASSERT_FALSE(frame.contains(walk.back().point));
            courses.emplace(first, walk.back().heading);
        }
        // Turning back is not among the courses, so each of the four first headings has three last
        // ones.
        EXPECT_EQ(courses.size(), 4U * 3) << "from each edge: straight on, or to either side";
        for (const bool across : {true, false}) {
            EXPECT_TRUE(firstRuns.contains({across, 3})) << across;
            // On the wide frame the longest first run is 36 + 3 = 39 across and 20 + 3 = 23 down.
            EXPECT_TRUE(firstRuns.contains({across, stepsAcross(across) + 3})) << across;
        }
    }
}

} // namespace
