/*
 * Checks how a round mover meets a square obstacle and how mobs choose a new heading afterwards.
 * The first test covers naming the contact and the place pushed out to; the others take such
 * contacts as given, remove the headings they forbid and look at what is left to choose from.
 */
#include "battle/Games/Contact.h"

#include "battle/Units/Arrows.h"
#include "support/Play.h"

#include <set>

namespace {

using namespace Games;
using namespace Units;
using platform::Point;
using enum Direction;

TEST(Contact, NamesTheSideOrCornerAndPushesOutToTouching) {
    struct Case {
        Point mover;
        std::optional<Direction> contact;
        Point pushedTo;
    };
    // The square reaches 20 from its centre to each side, so its right edge is at 120 and a mover
    // of radius 10 touches it at 130. At the corner (120, 220), a mover at (123, 224) is 3 and 4
    // away, a distance of 5; pushed out to 10 it lands on (126, 228).
    const Square obstacle{{100, 200}, 20};
    const Case cases[] = {
        {{125, 205}, right, {130, 205}},
        {{95, 225}, down, {95, 230}},
        {{71, 180}, left, {70, 180}}, // Level with a corner still counts as a side.
        {{120, 175}, up, {120, 170}},
        {{123, 224}, downRight, {126, 228}},
        {{77, 224}, downLeft, {74, 228}},
        {{76, 177}, upLeft, {72, 174}},
        {{124, 177}, upRight, {128, 174}},
        {{130, 200}}, // Just touching.
        {{126, 228}}, // Just touching a corner.
        {{129, 229}}, // Within the bounds, but clear of the corner.
        {{100, 205}}, // On the centre line.
    };
    for (const auto& [at, contact, pushedTo] : cases) {
        SCOPED_TRACE(at);
        const Disc mover{at, 10};
        ASSERT_EQ(getCollideArrow(obstacle, mover), contact);
        // Without a contact there is no direction to push in, so the place is left unchecked.
        if (contact) {
            EXPECT_NEAR(distance(getCollidePos(obstacle, mover, *contact), pushedTo), 0, 1e-9);
        }
    }
}

TEST(Headings, AContactLeavesAnEightWayMobOnlyTheWaysThatLeadAway) {
    for (int code = 1; code <= 8; ++code) {
        const auto contact = static_cast<Direction>(code);
        const Point away = getNextPos({}, contact);
        for (int heading = 1; heading <= 8; ++heading) {
            const Point way = platform::polar(1, platform::radians(eightWays.degreesOf(heading)));
            // The product is positive for ways that lead off the obstacle and 0 for those along
            // it, which count as forbidden. The 0.1 keeps rounding from turning such a 0 into a
            // way out.
            const bool leadsAway = way.x * away.x + way.y * away.y > 0.1;
            EXPECT_EQ(eightWays.forbiddenBy(contact).has(heading), !leadsAway) << code << ", " << heading;
        }
    }
}

TEST(Headings, AFourWayMobTurnsAsideOrElseBack) {
    struct Case {
        const Compass& compass;
        int heading;
        std::vector<Direction> contacts;
        std::set<int> outcomes;
    };
    const Case cases[] = {
        {alongAxes, 1, {}, {2, 4}},     {alongAxes, 1, {left}, {2, 4}},       {alongAxes, 1, {up, down}, {3}},
        {alongAxes, 2, {upLeft}, {1}},  {alongDiagonals, 5, {}, {6, 8}},      {alongDiagonals, 5, {left}, {6}},
        {alongDiagonals, 5, {up}, {8}}, {alongDiagonals, 5, {left, up}, {7}}, {alongDiagonals, 5, {upRight}, {6}},
    };
    const support::Play play(support::programOf([] {}));
    for (const auto& [compass, heading, contacts, outcomes] : cases) {
        // Starts from all headings of the compass and takes away what each contact forbids, so
        // several contacts add up.
        Arrows free = compass.headings;
        for (const Direction contact : contacts) {
            free.remove(compass.forbiddenBy(contact));
        }
        std::set<int> taken;
        // The choice between two free sides is random. Fifty draws make it all but certain that
        // both turn up, while a single heading outside the expected set fails the comparison.
        for (int draw = 0; draw < 50; ++draw) {
            taken.insert(turnAside(free, heading));
        }
        EXPECT_EQ(taken, outcomes) << "from " << heading << " with " << contacts.size() << " contacts";
    }
}

} // namespace
