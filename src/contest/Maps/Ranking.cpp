/*
 * Turns unsorted results into the rows of the ranking board, each with its rank, points and place.
 * An empty list gives no rows.
 */
#include "contest/Maps/Ranking.h"

#include <algorithm>
#include <array>

namespace Maps {

namespace {

constexpr std::array points{25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
/// Sets the player's row apart when it is not among the best.
constexpr double gapBelowBest = 0.5;

} // namespace

std::vector<Standing> rankResults(std::vector<Result> results) {
    std::ranges::stable_sort(results, std::ranges::greater{}, &Result::score);

    std::vector<Standing> rows;
    double count = 0;
    for (const Result& result : results) {
        // In the sorted list, the first equal score has only better ones before it: scores 9, 7,
        // 7, 5 give ranks 1, 2, 2, 4.
        const auto better = std::ranges::find(results, result.score, &Result::score) - results.begin();
        const int rank = static_cast<int>(better) + 1;
        if (rank <= std::ssize(points)) {
            rows.push_back({result, rank, points.at(rank - 1), count += 1});
        } else if (result.isPlayer()) {
            // After ten rows, the player's row gets count 10 + 1.5 = 11.5.
            rows.push_back({result, rank, 0, count += 1 + gapBelowBest});
        }
    }
    return rows;
}

} // namespace Maps
