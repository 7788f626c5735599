#include "support/Play.h"
#include "title/Homes/Walk.h"

#include <algorithm>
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
    explicit Extras(const std::string& options = R"({"consent": "consent"})")
        : Play("title-extras", {}, {{"optionfile.json", options}}) {
        run(100ms);
    }

    Value option(std::string_view name) const { return saved("optionfile.json")[name]; }
    Point placeOf(std::string_view text) const { return look().text(text).value().at(); }

    void open(std::string_view button) {
        tapSprite(button);
        run(600ms);
        takeEvents();
    }
};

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
        EXPECT_EQ(play.takeSounds(), (Strings{"button1", "button1"}));
        play.run(250ms);
        EXPECT_THAT(play.takeEvents(), IsEmpty());
        play.run(100ms);
        EXPECT_EQ(play.saved("gamefile.json")["rate"]["status"], Value(stored));
        EXPECT_EQ(play.take("popup").size(), popups);
        EXPECT_LT(play.placeOf(row).y, 0);
    }
    EXPECT_EQ(std::ranges::count(play.look().texts(), "No, thanks"), 1) << "an earlier board was left behind";
}

TEST(RateBoard, StaysUpForTouchesThatAreEarlyOutsideOrSlideOff) {
    constexpr Point yesRow{320, 400};
    Extras play;
    play.tapSprite("review");
    play.run(250ms);
    play.takeEvents();
    play.tap(yesRow);
    play.run(100ms);
    play.tap({320, 200});
    play.tap({-200, 400});
    EXPECT_THAT(play.takeSounds(), IsEmpty());

    play.down(yesRow);
    play.move({320, 480});
    play.up({320, 480});
    play.run(500ms);
    EXPECT_EQ(play.takeSounds(), Strings{"button1"});
    EXPECT_EQ(play.placeOf("Rate it now"), yesRow);
}

TEST(OptionBoard, StoresALayoutOnTouchDownAndReportsItOnClosing) {
    Extras play;
    play.tapSprite("option");
    play.tapSprite("1"); // Too early: the board is still appearing.
    EXPECT_EQ(play.option("button"), Value(3));

    play.run(600ms);
    play.down(play.runToSprite("2").at());
    EXPECT_EQ(play.option("button"), Value(2));
    play.up(play.runToSprite("1").at());
    EXPECT_GE(play.runToSprite("close").box.top(), 0) << "the button is cut off by the screen's edge";
    play.tapSprite("close");
    play.run(600ms);
    EXPECT_THAT(play.take("design"), ElementsAre(HasSubstr("option:option2")));

    play.start();
    play.runToSprite("option");
    play.open("option");
    EXPECT_EQ(play.option("button"), Value(2));
}

TEST(OptionBoard, DrawsTheLayoutsThatAreNotChosenAtHalfBrightness) {
    Extras play;
    play.open("option");
    const auto lightOf = [&](std::string_view layout) { return play.light(play.look().sprite(layout).value().box); };
    const long dimmed = lightOf("2");
    play.down(play.look().sprite("2").value().at());
    EXPECT_GT(lightOf("2"), 3 * dimmed / 2);
}

TEST(OptionBoard, ReplacesAStoredLayoutThatDoesNotExist) {
    Extras play(R"({"consent": "not", "button": 9})");
    play.open("option");
    EXPECT_EQ(play.option("button"), Value(3));
}

TEST(Switches, ShowTheirOptionsByFrame) {
    Extras play;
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
    const auto isWalking = [&] { return play.look().picture(printsFile).has_value(); };
    ASSERT_TRUE(play.runUntil(isWalking, 2000ms));
    const drive::Seen first = *play.look().picture(printsFile);
    EXPECT_DOUBLE_EQ(first.box.width, 24) << "three quarters of a tile";
    const auto prints = [&] {
        std::vector<drive::Seen> shown;
        std::ranges::copy_if(play.look().objects, std::back_inserter(shown),
                             [&](const drive::Seen& seen) { return seen.file == printsFile; });
        return shown;
    };
    play.run(750ms);
    ASSERT_EQ(prints().size(), 1U);
    EXPECT_NEAR(prints().front().alpha, 1 - 750.0 / 2000, 0.02) << "each print fades over two seconds";
    play.run(100ms);
    EXPECT_DOUBLE_EQ(distance(first.at(), play.look().picture(printsFile)->at()), 32);

    ASSERT_TRUE(play.runUntil([&] { return !isWalking(); }));
    ASSERT_TRUE(play.runUntil(isWalking, 2100ms));
    EXPECT_EQ(play.look().picture(printsFile)->sequence, first.sequence);

    play.tap({320, 600});
    play.runToScene("Scenes.Map");
    EXPECT_FALSE(play.runUntil(isWalking, 5s));
}

TEST(Footstep, EveryWalkComesInAndLeavesWithAtMostOneTurn) {
    const Play chance(programOf([] {}));
    const Box frame{320, 320, 1136, 640};
    std::set<std::pair<Homes::Heading, Homes::Heading>> courses;
    for (int count = 0; count < 500; ++count) {
        const std::vector<Homes::Print> walk = Homes::planWalk(frame, 32);
        ASSERT_TRUE(frame.contains(walk.front().point));
        ASSERT_FALSE(frame.contains(walk.back().point));
        courses.emplace(walk.front().heading, walk.back().heading);
    }
    EXPECT_EQ(courses.size(), 4U * 3) << "from each edge: straight on, or to either side";
}

} // namespace
