#pragma once

#include <vector>

namespace Maps {

/// How one entrant did in a contest.
struct Result {
    static constexpr int playerId = 1;

    int unitid;
    int unitType; ///< The entrant's skin.
    double score;

    bool isPlayer() const { return unitid == playerId; }
};

/// A row of the ranking.
struct Standing : Result {
    int rank;
    int point;
    double count; ///< The row's place, in rows below the top of the list.
};

/// The rows to show, best first: everyone ranked tenth or better, and the player in any case. Equal scores
/// share a rank and keep their order, and the ranks that they would have taken are skipped.
std::vector<Standing> rankResults(std::vector<Result> results);

} // namespace Maps
