/*
 * Checks the objects on the display and the text laid out for them: handles, nested transforms,
 * sprite sequences, line breaking, and the random numbers of the platform. The display tests
 * change objects through their handles and then read back what a look at the screen reports, in
 * screen coordinates with all layers applied. The layout tests call the layout function directly,
 * with a wrap width measured from a sample text so that they don't depend on the font's metrics.
 */
#include "platform/Platform.h"
#include "platform/ResourceError.h"
#include "support/Play.h"

namespace {

using namespace platform;
using support::Strings;

class DisplayTest : public testing::Test {
protected:
    support::Play play{support::programOf([] {})};
};

TEST_F(DisplayTest, AHandleIsHarmlessOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    // Counted first because the program may hold objects of its own.
    const std::size_t before = play.look().objectCount;
    const Group layer = newGroup();
    const Text gone = newText(layer, "gone", {1, 1}, {});
    layer.remove();
    // Removing the layer freed two places, its own and the text's, so two new objects are made to
    // fill both. The old handle must reach neither.
    const Rect first = newRect({}, {7, 7, 1, 1});
    const Rect second = newRect({}, {7, 7, 1, 1});

    gone.setText("again").setX(99).toFront().remove();
    animate(gone).xTo(99);
    EXPECT_FALSE(newRect(layer, {}).exists());
    play.run(50ms);
    // Both rectangles still stand at 7; one moved by the old handle would give 106.
    EXPECT_EQ(first.x() + second.x(), 14);
    EXPECT_EQ(play.look().objectCount, before + 2);
}

TEST_F(DisplayTest, PlacesAnObjectThroughItsAnchorAndItsLayers) {
    const Group layer = newGroup().setPosition({100, 50}).setScale(2).setRotation(90).setAlpha(0.5);
    newRect(layer, {10, 0, 20, 4}).setAnchor(0, 0.5).setAlpha(0.5);

    const drive::Seen seen = play.look().objects.at(0);
    // The left end is anchored at 10, so the centre lies at 20 within the layer. Scaled by 2 and
    // turned by 90 degrees, that is 40 downwards from (100, 50).
    EXPECT_NEAR(distance(seen.at(), {100, 90}), 0, 1e-9);
    // The turn swaps the sides: 4 * 2 becomes the width and 20 * 2 the height.
    EXPECT_NEAR(seen.box.width, 8, 1e-9);
    EXPECT_NEAR(seen.box.height, 40, 1e-9);
    EXPECT_EQ(seen.alpha, 0.25);
    EXPECT_NEAR(distance(layer.contentToLocal(layer.localToContent({3, 4})), {3, 4}), 0, 1e-9);
}

TEST_F(DisplayTest, PlaysSequencesOnceRepeatedOrBouncing) {
    const Picture picture{"strip", 128, 64};
    const auto sheet = std::make_shared<Sheet>(picture, Size{16, 16}, 4,
                                               std::vector<Sequence>{{"once", {5, 6, 7}, 300ms, Loop::once},
                                                                     {"repeat", {5, 6, 7}, 300ms, Loop::repeat},
                                                                     {"bounce", {5, 6, 7}, 300ms, Loop::bounce}});
    // Four columns of 16 over 128 pixels mean two pixels to a unit, so a frame is 32 pixels
    // square. Frames count from 1, which puts the sixth in the second row and second column.
    EXPECT_EQ(sheet->region(6), (Region{32, 32, 32, 32}));

    const Sprite sprite = newSprite({}, sheet, {});
    for (const auto& [name, expected] : {std::pair{"once", "123333"}, {"repeat", "123123"}, {"bounce", "123212"}}) {
        std::string frames;
        // Each of the three frames lasts 100 ms, and the position is read before the clock moves,
        // so the first digit belongs to time 0. What is read is the place in the sequence, not the
        // number in the sheet.
        for (sprite.setSequence(name).play(); frames.size() < 6; play.run(100ms, 100ms)) {
            frames += std::to_string(sprite.frame());
        }
        EXPECT_EQ(frames, expected) << name;
    }
    EXPECT_THROW(sprite.setSequence("unknown"), ResourceError);
    // Two rows of four make eight frames, so 9 does not exist; below, 128 pixels don't divide
    // evenly into three columns.
    EXPECT_THROW(Sheet(picture, {16, 16}, 4, {{"beyond the last row", {9}}}), ResourceError);
    EXPECT_THROW(Sheet(picture, {16, 16}, 3, {{"uneven", {1}}}), ResourceError);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWordsBetweenWholeCharacters) {
    Resources& fonts = support::resources();
    const auto linesOf = [&](const char* text, const char* widest) {
        // Widths are measured at size 1 and scaled to 20; the extra unit keeps rounding from
        // breaking a line that just fits.
        return layOutText(text, {.size = 20, .wrapWidth = 20 * fonts.textWidth({}, widest) + 1}, fonts).lines;
    };
    EXPECT_EQ(linesOf("aa aa aa\n\naa", "aa aa"), (Strings{"aa aa", "aa", "", "aa"}));
    EXPECT_EQ(linesOf("가가가가가", "가가"), (Strings{"가가", "가가", "가"}));
    // Even where nothing fits, each line takes one whole character, although these take three
    // bytes each in UTF-8.
    EXPECT_EQ(linesOf("가나", ""), (Strings{"가", "나"}));
    EXPECT_EQ(linesOf("", "aa"), Strings{""});
}

TEST(TextLayout, ABalancedTextKeepsItsLinesAndItsBoxButEvensThemOut) {
    Resources& fonts = support::resources();
    const TextStyle style{.size = 20, .wrapWidth = 20 * fonts.textWidth({}, "aa aa aa") + 1, .balanced = true};
    const TextLayout layout = layOutText("aa aa aa aa", style, fonts);
    // Filling the lines greedily would give three words and then one.
    EXPECT_EQ(layout.lines, (Strings{"aa aa", "aa aa"}));
    EXPECT_DOUBLE_EQ(layout.size.width, style.wrapWidth);
    EXPECT_EQ(layOutText("aa aa aa", style, fonts).lines, Strings{"aa aa aa"});
    // A line break in the text stays, and only the part after it is evened out.
    EXPECT_EQ(layOutText("aa\naa aa aa aa", style, fonts).lines, (Strings{"aa", "aa aa", "aa aa"}));
}

TEST_F(DisplayTest, DrawsEveryNumberOfAClosedRangeAndNoOther) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[random(-1, 2)];
    }
    // Checked before the loop, whose counts[number] would add a missing number. Exactly four
    // numbers, with each expected one drawn about 1000 times, leave no room for one outside the
    // range.
    ASSERT_EQ(counts.size(), 4);
    for (int number = -1; number <= 2; ++number) {
        // The standard deviation is about 27, so 120 is more than four times that.
        EXPECT_NEAR(counts[number], 1000, 120);
    }
}

} // namespace
