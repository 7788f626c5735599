/*
 * Checks the geometry under a battle: circles pushed out of blocks and walls, the directions left
 * free after a contact, and the block layouts. The collision tests compare the corrected centre
 * and the blocked directions with values worked out by hand. The layout tests use a WidgetBench,
 * which has to exist before the stage tables and screen measures are read. Random draws are
 * repeated often enough to judge the whole spread instead of one result.
 */
#include "arena/Games/MapManager1.h"
#include "arena/Games/Terrain.h"
#include "arena/Units0/Sectors.h"
#include "stagekit/Services.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using namespace platform;
using namespace Units0;
using Games::MapManager1;
using testing::DoubleEq;
using testing::ElementsAre;

// One collision case: a circle's centre before and after, and the directions, in radians, in which
// it was blocked. An empty list means that it touched nothing.
struct Push {
    const char* name;
    Point from;
    Point to;
    std::vector<double> blocked;
};

void expectPush(const Games::Collision& collision, const Push& push) {
    EXPECT_NEAR(distance(collision.circle.centre, push.to), 0, 1e-9) << push.name;
    // Pointwise also compares the number and the order of the directions, so a corner case must
    // list its two walls in the order the code reports them.
    EXPECT_THAT(collision.directions, testing::Pointwise(DoubleEq(), push.blocked)) << push.name;
}

// Boxes are given by centre and size: the walls enclose 0 to 400 both ways, and the block covers
// 100 to 200.
const Games::Terrain terrain{.boundary = {200, 200, 400, 400}, .blocks = {{150, 150, 100, 100}}};

TEST(Terrain, ABlockPushesOutByAFaceOrACornerAndFromInside) {
    // The circle's radius is 10 and y grows downwards. In the corner case the centre is (-3, -4)
    // from the corner at (100, 100), a distance of 5, so it moves out along that line to (-6, -8),
    // which is (94, 92). From inside, the nearest face wins: the top is 15 away and the left side
    // 40.
    for (const Push& push : std::vector<Push>{
             {"clear", {210, 150}, {210, 150}, {}},
             {"right", {204, 150}, {210, 150}, {halfTurn}},
             {"below, at the face's end", {100, 204}, {100, 210}, {-quarterTurn}},
             {"left", {95, 120}, {90, 120}, {0}},
             {"above", {120, 95}, {120, 90}, {quarterTurn}},
             {"corner", {97, 96}, {94, 92}, {std::atan2(4, 3)}},
             {"clear of the corner", {92, 92}, {92, 92}, {}},
             {"on a face", {200, 150}, {210, 150}, {halfTurn}},
             {"inside", {140, 115}, {140, 90}, {quarterTurn}},
         }) {
        expectPush(terrain.collideBlocks({push.from, 10}), push);
    }
}

TEST(Terrain, TheWallsBringBackACentreFromAnywhere) {
    for (const Push& push : std::vector<Push>{
             {"clear", {10, 390}, {10, 390}, {}},
             {"near", {395, 50}, {390, 50}, {0}},
             {"on the wall", {50, 400}, {50, 390}, {quarterTurn}},
             {"beyond a corner", {-30, -5}, {10, 10}, {halfTurn, -quarterTurn}},
         }) {
        expectPush(terrain.collideBoundary({push.from, 10}), push);
    }
}

TEST(Geometry, TwoCentresOnOnePointArePartedOnce) {
    // Coinciding centres give no direction to part along, so only the distance is checked. At
    // exactly 40 the second call must find no contact, or the pair would be pushed again and
    // again.
    const auto contact = checkVertex({{5, 5}, 40}, {5, 5});
    ASSERT_TRUE(contact);
    EXPECT_DOUBLE_EQ(distance(contact->centre, {5, 5}), 40);
    EXPECT_FALSE(checkVertex({contact->centre, 40}, {5, 5}));
}

TEST(Sectors, AContactBlocksItsHalfAndOneMoreOnTheLowSide) {
    for (const auto& [angle, first, last] : {std::tuple{0.0, 10, 26}, {quarterTurn, 19, 36}, {-quarterTurn, 1, 17}}) {
        Sectors sectors;
        sectors.remove(angle);
        EXPECT_EQ(sectors.free(), frameRun(first, last)) << angle;
        // A contact from the opposite side must take everything the first one left, so a mob
        // squeezed between two things has no free direction.
        sectors.remove(getNormalRadian(angle + halfTurn));
        EXPECT_THAT(sectors.free(), ElementsAre()) << angle;
    }
}

TEST(MapManager1, BlocksAreShiftedOnPhoneAndScaledOnPad) {
    for (const auto& [screen, fitted] :
         {std::pair{Size{1136, 640}, Box{420, 424, 100, 208}}, {{1024, 768}, {425, 380, 105, 120}}}) {
        const support::WidgetBench bench({}, {.size = screen});
        const Box block = MapManager1::fitBlock({420, 520, 100, 208});
        // Centres and sizes are each compared as a distance between two points, so one small
        // tolerance covers both numbers.
        EXPECT_NEAR(distance(block.centre(), fitted.centre()), 0, 1e-9);
        EXPECT_NEAR(distance({block.width, block.height}, {fitted.width, fitted.height}), 0, 1e-9);
    }
}

TEST(MapManager1, EveryLayoutComesUpAndGoesWithItsBattle) {
    const support::WidgetBench bench;
    MapManager1 map(newGroup());
    std::set<std::vector<std::tuple<double, double, double, double>>> layouts;
    // The set keeps each different layout once, so its size reaches layoutCount only if all have
    // come up and no two are alike.
    for (int battle = 0; battle < 300; ++battle) {
        map.startPlay();
        std::vector<std::tuple<double, double, double, double>> boxes;
        for (const Box& block : map.getBlocks()) {
            boxes.emplace_back(block.x, block.y, block.width, block.height);
        }
        layouts.insert(boxes);
        map.endPlay();
        EXPECT_TRUE(map.getBlocks().empty());
    }
    EXPECT_EQ(layouts.size(), static_cast<std::size_t>(Data::StageTables::layoutCount));
}

TEST(MapManager1, TypesAreDrawnByWeight) {
    const support::WidgetBench bench;
    std::map<int, int> drawn;
    for (int draw = 0; draw < 2000; ++draw) {
        // A weight of 0 must never be drawn, which leaves 7 and 9 at 3 to 1. Of 2000 draws 1500
        // should be 7, with a standard deviation of about 19, so the leeway of 80 is about four of
        // them.
        ++drawn[MapManager1::getMobType({.mobs = {4, 7, 5, 9}, .percentage = {0, 3, 0, 1}})];
    }
    EXPECT_THAT(drawn, ElementsAre(testing::Key(7), testing::Key(9)));
    EXPECT_NEAR(drawn[7], 1500, 80);
}

TEST(Layouts, LeaveRoomAtTheWallsAtTheStartAndBetweenBlocks) {
    // The larger of the horizontal and vertical clearances. It is negative only when the boxes
    // overlap both ways.
    const auto gap = [](const Box& a, const Box& b) {
        return std::max(std::abs(a.x - b.x) - (a.width + b.width) / 2, std::abs(a.y - b.y) - (a.height + b.height) / 2);
    };
    const support::WidgetBench bench;
    for (int layout = 1; layout <= Data::StageTables::layoutCount; ++layout) {
        SCOPED_TRACE(layout);
        const auto rows = stagekit::tables().blocks(layout);
        EXPECT_FALSE(rows.empty());
        for (const auto& row : rows) {
            const Box& box = row.box;
            EXPECT_TRUE(box.left() >= 60 && box.right() <= 580 && box.top() >= 196 && box.bottom() <= 636);
            // The start is a box without size, in the coordinates of the tables. The phone's
            // upward shift of 96, seen in the fitBlock test, turns its y of 416 into 320.
            EXPECT_GE(gap(box, {320, 416}), 70);
            for (const auto& other : rows) {
                // A block compared with itself would give a negative gap, so it is let through by
                // its address.
                EXPECT_TRUE(&other == &row || gap(box, other.box) >= 100);
            }
        }
    }
}

} // namespace
