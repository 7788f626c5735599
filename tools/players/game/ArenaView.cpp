#include "players/game/ArenaView.h"

#include "players/game/Eyes.h"

#include <algorithm>

namespace players::game {

using namespace platform;
using drive::Seen;

namespace {

/// How far the camera can go from the arena's middle.
constexpr Point cameraReach{(Terrain::arena.width - screen.width) / 2, (Terrain::arena.height - screen.height) / 2};

/// Those of a family that are on the screen.
std::vector<const Seen*> inView(const drive::Look& look, std::string_view prefix) {
    constexpr Box view{screen.x, screen.y, screen.width + Terrain::radius, screen.height + Terrain::radius};
    std::vector<const Seen*> found;
    for (const Seen& seen : look.objects) {
        if (seen.sequence.starts_with(prefix) && view.contains(seen.at())) {
            found.push_back(&seen);
        }
    }
    return found;
}

std::vector<Point> placesOf(const std::vector<const Seen*>& sprites, Point origin) {
    std::vector<Point> places;
    places.reserve(sprites.size());
    for (const Seen* seen : sprites) {
        places.push_back(seen->at() - origin);
    }
    return places;
}

bool isAmong(Point place, const std::vector<Point>& places) {
    return std::ranges::any_of(places, [&](Point other) { return distance(other, place) < 1; });
}

/// Takes the nearest of its look in the picture before for the same one.
Quarry follow(const std::string& sequence, Point at, const std::vector<Quarry>& before) {
    Quarry quarry{sequence, at};
    double nearest = 1.5 * Terrain::cell;
    for (const Quarry& earlier : before) {
        if (earlier.sequence == sequence && distance(earlier.at, at) < nearest) {
            nearest = distance(earlier.at, at);
            quarry.step = at - earlier.at;
        }
    }
    return quarry;
}

/// The character leaves the screen's middle only where the camera has come to its end.
double guessCamera(double heroOnScreen, double expected, double reach) {
    return std::abs(heroOnScreen) > 0.01 ? std::copysign(reach, heroOnScreen) : std::clamp(expected, -reach, reach);
}

} // namespace

void ArenaView::update(const drive::Look& look, Point stride) {
    const Point heroOnScreen = look.sprite("user").value().at() - screen.centre();
    const std::vector<const Seen*> blocks = inView(look, "tile");
    const Point camera = findCamera(heroOnScreen, stride, placesOf(blocks, screen.centre()));
    const Point origin = screen.centre() - camera;
    heroAt = heroOnScreen + camera;

    // Frozen mobs and dropped blocks are ice, and so is the freezing zone's ring around the character, which is
    // no obstacle. Stunned, the character stands in a mound of its own.
    const auto isOnHero = [this](Point place) { return distance(place, heroAt) < 1; };
    std::vector<Point> ice = placesOf(inView(look, "ice"), origin);
    std::erase_if(ice, isOnHero);
    stunned = std::ranges::any_of(placesOf(inView(look, "stun"), origin), isOnHero);
    ground.learn({camera.x, camera.y, screen.width, screen.height}, placesOf(blocks, origin), ice);

    const std::vector<Point> shields = placesOf(inView(look, "shield"), origin);
    const std::vector<Quarry> mobsBefore = std::exchange(mobsInView, {});
    for (const Seen* mob : inView(look, "mob")) {
        if (const Point at = mob->at() - origin; !isAmong(at, ice)) {
            mobsInView.emplace_back(follow(mob->sequence, at, mobsBefore)).isShielded = isAmong(at, shields);
        }
    }
    const std::vector<Quarry> fruitsBefore = std::exchange(fruitsInView, {});
    for (const Seen* fruit : inView(look, "fruit")) {
        // The tally shows its fruit at another size.
        if (std::abs(fruit->box.width - 2 * Terrain::radius) < 0.5) {
            fruitsInView.push_back(follow(fruit->sequence, fruit->at() - origin, fruitsBefore));
        }
    }
}

/// Goes by the player's own steps, and corrects that by the blocks: they stand on a grid, where they stood before.
Point ArenaView::findCamera(Point heroOnScreen, Point stride, const std::vector<Point>& blocksOnScreen) const {
    const Point expected = ground.slide(heroAt, stride);
    const Point guess{guessCamera(heroOnScreen.x, expected.x, cameraReach.x),
                      guessCamera(heroOnScreen.y, expected.y, cameraReach.y)};
    if (blocksOnScreen.empty()) {
        return guess;
    }
    const Point block = blocksOnScreen.front() + guess;
    const Point onGrid = guess - Point{std::remainder(block.x, Terrain::cell), std::remainder(block.y, Terrain::cell)};
    const auto matches = [&](Point camera) {
        return std::ranges::count_if(blocksOnScreen, [&](Point each) { return ground.isBlock(each + camera); });
    };
    Point best = onGrid;
    auto bestMatches = matches(best);
    for (const double across : {0, -1, 1}) {
        for (const double down : {0, -1, 1}) {
            const Point camera = onGrid + Point{across, down} * Terrain::cell;
            const bool isInReach = std::abs(camera.x) < cameraReach.x + 1 && std::abs(camera.y) < cameraReach.y + 1;
            if (bestMatches < std::ssize(blocksOnScreen) && isInReach && matches(camera) > bestMatches) {
                best = camera;
                bestMatches = matches(camera);
            }
        }
    }
    return best;
}

} // namespace players::game
