#pragma once

#include "arena/Units0/Geometry.h"

#include <vector>

namespace Games {

/// A circle on its way through a list of obstacles, each of which starts from where the last one pushed it.
struct Collision {
    Units0::Circle circle;
    std::vector<double> directions; ///< Those blocked, one for each contact.

    void add(const Units0::Contact& contact) {
        circle.centre = contact.centre;
        directions.push_back(contact.direction);
    }
};

/// The arena's walls and blocks.
struct Terrain {
    platform::Box boundary;
    std::vector<platform::Box> blocks;

    /// A centre that has ended up inside a block leaves it by the nearest face.
    Collision collideBlocks(const Units0::Circle& circle) const;
    /// A centre on or beyond a wall is brought back too.
    Collision collideBoundary(const Units0::Circle& circle) const;

    /// Whether the centre lies in or on a block grown by the radius on every side.
    bool isInBox(const Units0::Circle& circle) const;
};

} // namespace Games
