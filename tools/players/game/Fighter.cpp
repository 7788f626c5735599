#include "players/game/Fighter.h"

#include <algorithm>

namespace players::game {

using namespace platform;

namespace {

/// Free ground, clear of every button.
constexpr Point thumb{0, 420};
constexpr double thumbReach = 60;
/// The aim is off by up to this many degrees to either side.
constexpr int wobble = 15;

constexpr double walkingPace = Terrain::radius * (Eyes::reaction / 75ms);
constexpr double hastyPace = Terrain::radius * (Eyes::reaction / 40ms);

// Counted in pictures.
constexpr int mobForesight = 3;   ///< A mob may turn at any moment.
constexpr int fruitForesight = 8; ///< A fruit flies straight.
constexpr double shieldDetour = 15;
constexpr double missionDetour = 6;

/// An item that is held comes out when the battle has lasted this long.
constexpr std::array<Millis, itemCount> itemTimes{8s, 12s, 16s};

/// Where the character can meet a quarry that keeps its course.
Point intercept(Point from, double pace, const Quarry& quarry, int foresight) {
    Point place;
    for (int ahead = 0; ahead <= foresight; ++ahead) {
        place = Terrain::inside(quarry.at + quarry.step * (1 + ahead));
        if (distance(from, place) <= pace * ahead + Terrain::radius) {
            break;
        }
    }
    return place;
}

} // namespace

Fighter::Fighter(drive::Harness& game, Eyes& eyes, std::minstd_rand& chance, const HubView& hub)
    : game(game), eyes(eyes), chance(chance), hub(hub),
      pace(walkingPace), lookout{2 * Terrain::cell, 3 * Terrain::cell} {}

BattleOutcome Fighter::fight() {
    eyes.waitFor("pause");
    game.down(thumb);
    drive::Look look = eyes.glance();
    // The buttons go when the mobs run off, and only a full freeze brings that on before the clock's last second.
    for (; look.sprite("pause"); look = eyes.glance()) {
        outcome.playTime += Eyes::reaction;
        outcome.isFullFreeze = !look.text("0:01");
        useItems(look);
        steer(look, false);
    }
    for (; look.sprite("user").value_or(drive::Seen{.alpha = 0}).alpha == 1; look = eyes.glance()) {
        steer(look, true);
    }
    game.up(thumb);
    return outcome;
}

void Fighter::steer(const drive::Look& look, bool isCatching) {
    view.update(look, strideSeen);

    // The picture is old, but the player knows how it has steered since.
    const Point here = view.terrain().slide(view.hero(), strideUnseen);
    const std::optional<Point> quarry = chooseGoal(here, isCatching);
    const Point goal = quarry ? *quarry : isCatching ? Terrain::arena.centre() : search(here);
    const int miss = static_cast<int>(chance() % (2 * wobble + 1)) - wobble;
    const double heading = (view.terrain().waypoint(here, goal) - here).angle() + radians(miss);
    game.move(thumb + polar(thumbReach, heading));
    strideSeen = std::exchange(strideUnseen, polar(view.isStunned() ? 0 : pace, heading));
}

std::optional<Point> Fighter::chooseGoal(Point from, bool isCatching) const {
    std::optional<Point> best;
    double leastEffort = 0;
    for (const Quarry& quarry : isCatching ? view.fruits() : view.mobs()) {
        const Point place = intercept(from, pace, quarry, isCatching ? fruitForesight : mobForesight);
        const double effort = distance(from, place) / pace + (quarry.isShielded ? shieldDetour : 0) -
                              (hub.wants(quarry.sequence) ? missionDetour : 0);
        if (!best || effort < leastEffort) {
            best = place;
            leastEffort = effort;
        }
    }
    return best;
}

/// Round the arena's middle, from where the camera shows each corner in turn.
Point Fighter::search(Point from) {
    if (distance(from, lookout) < 1.5 * Terrain::cell) {
        lookout = lookout.x * lookout.y > 0 ? Point{lookout.x, -lookout.y} : Point{-lookout.x, lookout.y};
    }
    return lookout;
}

void Fighter::useItems(const drive::Look& look) {
    for (int item = 0; item < itemCount; ++item) {
        if (!isUsed[item] && hub.offers[item].held > 0 && outcome.playTime >= itemTimes[item]) {
            // The pad follows one finger, so the thumb comes off it for the tap.
            game.up(thumb);
            game.tap(look.sprite(itemName(item)).value().at());
            game.down(thumb);
            isUsed[item] = true;
            ++outcome.itemsUsed;
        }
    }
    // The first item's picture blinks while it hastens the character; a button's count never does.
    const auto picture = std::ranges::find(look.objects, itemName(0), &drive::Seen::sequence);
    const bool isBlinking = picture == look.objects.end() || picture->alpha != std::next(picture)->alpha;
    pace = isUsed[0] && isBlinking ? hastyPace : walkingPace;
}

} // namespace players::game
