/*
 * Makes short-lived pictures around a unit's circle. Each effect picks a random frame and course,
 * starts an animation and lets its end remove the sprite, so callers keep no handle. Shards, chips
 * and sparkles share throwShard(), while specks and dust set up their own sprites. A sprite taken
 * straight from newArenaSprite() has no such ending, and its caller must remove it.
 */
#include "arena/Units0/Effects.h"

#include "arena/Sheets.h"
#include "arena/Units0/Chance.h"
#include "shell/Services.h"

namespace Units0 {

using namespace platform;

namespace {

// `way` is an offset from `from`, not a target point.
void throwShard(Group layer, Point from, Point way, double width, Millis time) {
    const Sprite shard = newArenaSprite("scatter", layer, from, width);
    shard.setFrame(random(1, arena::shardFrames));
    shard.setRotation(random(1, 360));
    animate(shard).moveTo(from + way).over(time).thenRemove();
}

} // namespace

Sprite newArenaSprite(std::string_view sheet, Group layer, Point at, double width) {
    return shell::sprites().getSprite(sheet, layer, at).fitWidth(width);
}

void effectShards(Group layer, const Circle& unit, int count) {
    // With 12 shards the step is 30 degrees: the first heads for 31 to 60, the last for 361 to
    // 390, so each keeps to its own sector. Above 360 shards the step drops below 1 and
    // randomWhole() has no whole number to draw.
    const double step = 360.0 / count;
    for (int index = 1; index <= count; ++index) {
        const double direction = radians(step * index + randomWhole(1, step));
        const double reach = randomWhole(2 * unit.radius, 5 * unit.radius);
        // The radius makes the product a double before the division, so widths run from half the
        // radius to all of it, in tenths.
        const double width = unit.radius * random(5, 10) / 10;
        throwShard(layer, unit.centre, polar(reach, direction), width, randomTime(300ms, 600ms));
    }
}

void effectChip(Group layer, const Circle& unit, double direction) {
    // Back from the obstacle, give or take 45 degrees: a contact at 0 throws the chip towards 135
    // to 225.
    const double away = direction + halfTurn + radians(random(-45, 45));
    throwShard(layer, unit.centre + polar(unit.radius, direction), polar(2 * unit.radius, away), unit.radius / 2,
               300ms);
}

void effectSparkle(Group layer, const Circle& unit) {
    constexpr int count = 30;
    for (int index = 0; index < count; ++index) {
        const double reach = unit.radius * random(3, 8);
        const double direction = randomHeading();
        throwShard(layer, unit.centre, polar(reach, direction), 0.2 * unit.radius, randomTime(500ms, 1000ms));
    }
}

void effectSpeck(Group layer, const Circle& unit, Color color) {
    constexpr double smallWidth = 10;
    const double direction = randomHeading();
    const Point at = unit.centre + polar(randomWhole(0, 2 * unit.radius), direction);
    const Sprite speck = newArenaSprite("shadow", layer, at, smallWidth * random(1, 2)).setAlpha(0.5).setFill(color);
    speck.setFrame(random(1, arena::speckFrames));
    speck.setRotation(random(1, 360));
    // With no target, the animation only times how long the speck stays.
    animate(speck).over(randomTime(500ms, 1500ms)).thenRemove();
}

void effectDust(Group layer, const Circle& unit) {
    constexpr int deepestSink = 100;
    // randomWhole() rounds its upper bound down, so that is rounded up first. At radius 0.5 both
    // bounds become 1, where 0.75 would fall to 0, below the lower one.
    const double width = randomWhole(0.2 * unit.radius, std::ceil(1.5 * unit.radius));
    const Sprite puff = newArenaSprite("fleed", layer, unit.centre + Point{0, width}, width);
    puff.setFrame(random(1, arena::dustFrames));
    animate(puff).yTo(puff.y() + random(0, deepestSink)).scaleTo(2 * puff.xScale()).alphaTo(0).over(400ms).thenRemove();
}

} // namespace Units0
