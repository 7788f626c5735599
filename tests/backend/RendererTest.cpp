/*
 * Draws shapes, pictures and text on a small screen and reads single pixels back from screenshots.
 * The fixture makes a fresh program for each test, so a shot holds only what that test has drawn.
 */
#include "platform/Platform.h"
#include "support/Play.h"

#include <algorithm>
#include <set>

namespace {

using namespace platform;
using backend::Bitmap;
using backend::Pixel;

/// On a square screen of 640 pixels, a unit is a pixel.
class RendererTest : public testing::Test {
protected:
    support::Play play{support::programOf([] {}), {.size = {640, 640}}};
};

TEST_F(RendererTest, DrawsARoundedRectangleWithItsStrokeAndSmoothCorners) {
    newRoundedRect({}, {200, 200, 200, 100}, 30).setFill(rgb(0xff0000)).setStroke(4, rgb(0x0000ff));
    const Bitmap shot = play.screenshot();
    EXPECT_EQ(shot.at(200, 200), (Pixel{255, 0, 0, 255}));
    // The right edge is at 300 and the stroke of 4 straddles it, so 301 is still blue and 302 is
    // background.
    EXPECT_EQ(shot.at(301, 200), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(shot.at(302, 200), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(shot.at(102, 152), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(std::ranges::any_of(shot.pixels, [](Pixel pixel) { return pixel.red == 0 && pixel.blue % 255 != 0; }));
}

TEST_F(RendererTest, BrightensAndPixelatesAPicture) {
    const Image icon = newImage({}, "Res/icon.png", {320, 320}).setSize({256, 256});
    const Bitmap plain = play.screenshot();

    icon.setBrightness(0.25);
    const Bitmap bright = play.screenshot();
    // A quarter of the 255 levels is about 64, capped at full.
    EXPECT_NEAR(bright.at(220, 320).green, std::min(255, plain.at(220, 320).green + 64), 3);
    EXPECT_EQ(bright.at(192, 192), plain.at(192, 192)) << "a clear pixel stays clear";

    icon.setBrightness(0).setPixelation(64, 1);
    const Bitmap blocky = play.screenshot();
    // Blocks of 64 divide 256 into 4 by 4, and the background adds one colour.
    EXPECT_LE(std::set(blocky.pixels.begin(), blocky.pixels.end()).size(), 4 * 4 + 1);
}

TEST_F(RendererTest, DrawsATextWithinTheBoundsThatWereMeasured) {
    const Box bounds = newText({}, "MISSIONS 과일", {320, 320}, {.size = 48}).bounds();
    const Bitmap shot = play.screenshot();
    int left = shot.width;
    int right = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Leaves out the faint pixels of smoothed edges, so the measured width may differ
            // slightly from the bounds.
            if (shot.at(x, y).red > 128) {
                ASSERT_TRUE(bounds.contains({1.0 * x, 1.0 * y}));
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_NEAR(right - left, bounds.width, 8);
}

} // namespace
