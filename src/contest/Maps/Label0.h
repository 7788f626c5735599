#pragma once

#include "contest/Maps/ContestMap.h"
#include "contest/Maps/Ranking.h"

namespace Maps {

/// One row of the ranking board. It starts below the screen.
class Label0 {
public:
    /// The header.
    explicit Label0(ContestMap::Sizes size);
    /// An entrant's row. The player's is larger, and blinks.
    Label0(ContestMap::Sizes size, const Standing& standing);

    /// The y at which the row of a place starts.
    static double startOf(ContestMap::Sizes size, double count);

    /// Moves the row up.
    void update(double distance) const { row.setY(row.y() - distance); }
    /// Whether it has left the top of the screen.
    bool isArrived() const;
    void clearSelf() const { row.remove(); }

private:
    struct Texts {
        std::string rank;
        std::string point;
        std::string score;
    };

    void addTexts(const Texts& texts, double fontSize, platform::Color color, double scale) const;

    double unit;
    platform::Group row;
};

} // namespace Maps
