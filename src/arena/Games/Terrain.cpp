/*
 * Pushes a circle out of blocks and back inside the walls, and notes the direction that each
 * contact blocks. Each contact moves the circle before the next obstacle is tested, so the pushes
 * add up and the order of the blocks can matter. The unit manager applies the final centre and the
 * directions to the unit; isInBox only answers a question and moves nothing.
 */
#include "arena/Games/Terrain.h"

#include <algorithm>

namespace Games {

using namespace platform;
using namespace Units0;

namespace {

std::optional<Contact> checkFaces(const Circle& circle, const Box& block) {
    struct Face {
        bool isFacing; ///< The centre lies within the face's extent.
        double gap;    ///< How far it is in front of the face; below 0 behind it.
        Contact contact;
    };

    const auto [x, y] = circle.centre;
    const double radius = circle.radius;
    const bool isBeside = block.top() <= y && y <= block.bottom();
    const bool isAboveOrBelow = block.left() <= x && x <= block.right();
    // Each face pairs the centre set one radius in front of it with the direction into the block,
    // which is the one to bar.
    const std::array<Face, 4> faces{{
        {isBeside, x - block.right(), {{block.right() + radius, y}, halfTurn}},
        {isAboveOrBelow, y - block.bottom(), {{x, block.bottom() + radius}, -quarterTurn}},
        {isBeside, block.left() - x, {{block.left() - radius, y}, 0}},
        {isAboveOrBelow, block.top() - y, {{x, block.top() - radius}, quarterTurn}},
    }};

    // The widest gap is to the face that an outside centre lies before, and to the nearest one from inside.
    const Face& nearest = *std::ranges::max_element(faces, {}, &Face::gap);
    // For a block from 100 to 200 on both axes and a radius of 10, a centre at (205, 150) has its
    // widest gap, 5, at the right face and moves to (210, 150). The last test drops a contact that
    // would move nothing, which rounding can produce.
    const bool isHit = nearest.isFacing && nearest.gap < radius && nearest.contact.centre != circle.centre;
    return isHit ? std::optional(nearest.contact) : std::nullopt;
}

std::optional<Contact> checkBlock(const Circle& circle, const Box& block) {
    if (const auto contact = checkFaces(circle, block)) {
        return contact;
    }
    // A centre diagonally off a corner lies within no face's extent, so the corners are tried
    // next; the first hit ends the search.
    for (const double x : {block.left(), block.right()}) {
        for (const double y : {block.top(), block.bottom()}) {
            if (const auto contact = checkVertex(circle, {x, y})) {
                return contact;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Collision Terrain::collideBlocks(const Circle& circle) const {
    Collision collision{circle};
    for (const Box& block : blocks) {
        if (const auto contact = checkBlock(collision.circle, block)) {
            collision.add(*contact);
        }
    }
    return collision;
}

Collision Terrain::collideBoundary(const Circle& circle) const {
    // Where the centre may be: a wall from 0 to 640 and a radius of 20 leave 20 to 620.
    const Box room{boundary.x, boundary.y, boundary.width - 2 * circle.radius, boundary.height - 2 * circle.radius};
    Collision collision{circle};
    // A reference, so the tests of y use an x already corrected, and a circle in a corner gets
    // both contacts.
    const Point& centre = collision.circle.centre;
    if (centre.x < room.left()) {
        collision.add({{room.left(), centre.y}, halfTurn});
    }
    if (centre.y < room.top()) {
        collision.add({{centre.x, room.top()}, -quarterTurn});
    }
    if (centre.x > room.right()) {
        collision.add({{room.right(), centre.y}, 0});
    }
    if (centre.y > room.bottom()) {
        collision.add({{centre.x, room.bottom()}, quarterTurn});
    }
    return collision;
}

bool Terrain::isInBox(const Circle& circle) const {
    return std::ranges::any_of(blocks, [&](const Box& block) {
        return std::abs(circle.centre.x - block.x) <= block.width / 2 + circle.radius &&
               std::abs(circle.centre.y - block.y) <= block.height / 2 + circle.radius;
    });
}

} // namespace Games
