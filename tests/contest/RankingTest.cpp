/*
 * Checks how scores become a table of standings: which entrants get a row, in what order, and with
 * which rank, points and place. A helper turns bare scores into results and flattens the standings
 * into tuples, so that a case can compare whole rows at once.
 */
#include "contest/Maps/Ranking.h"

#include <gtest/gtest.h>

namespace {

/// Entrant, rank, points and place.
using Row = std::tuple<int, int, int, double>;

/// The first score is the player's, and the entrants are numbered in the scores' order.
std::vector<Row> rank(const std::vector<double>& scores) {
    std::vector<Maps::Result> results;
    for (const double score : scores) {
        // The size is read before the push, so the ids start at 1.
        results.push_back({.unitid = static_cast<int>(results.size()) + 1, .unitType = 1, .score = score});
    }
    std::vector<Row> rows;
    for (const Maps::Standing& row : Maps::rankResults(results)) {
        rows.emplace_back(row.unitid, row.rank, row.point, row.count);
    }
    return rows;
}

TEST(Ranking, SharesRanksAndAlwaysShowsThePlayer) {
    struct Case {
        const char* what;
        std::vector<double> scores;
        std::size_t rowCount;
        std::vector<Row> lastRows;
    };
    // Equal scores share a rank and the next rank skips: 90, 80, 80, 70, 70 rank 1, 2, 2, 4, 4. A
    // player ranked below tenth gets an extra last row without points, placed 1.5 past the rows
    // above: 11.5 after ten.
    const Case cases[]{
        {"alone", {0}, 1, {{1, 1, 25, 1}}},
        {"two ties",
         {70, 80, 90, 70, 80},
         5,
         {{3, 1, 25, 1}, {2, 2, 18, 2}, {5, 2, 18, 3}, {1, 4, 12, 4}, {4, 4, 12, 5}}},
        {"a tie for the win", {5, 5, 4}, 3, {{1, 1, 25, 1}, {2, 1, 25, 2}, {3, 3, 15, 3}}},
        {"the player twelfth",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         11,
         {{4, 9, 2, 9}, {3, 10, 1, 10}, {1, 12, 0, 11.5}}},
        {"the player first of twelve",
         {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         10,
         {{5, 5, 10, 5}, {6, 6, 8, 6}, {7, 7, 6, 7}, {8, 8, 4, 8}, {9, 9, 2, 9}, {10, 10, 1, 10}}},
        {"three share tenth",
         {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
         12,
         {{1, 10, 1, 10}, {2, 10, 1, 11}, {3, 10, 1, 12}}},
        {"eleven share first", {0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 12, {{12, 1, 25, 11}, {1, 12, 0, 12.5}}},
        {"the player shares eleventh", {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11, {{3, 10, 1, 10}, {1, 11, 0, 11.5}}},
    };
    for (const auto& [what, scores, rowCount, lastRows] : cases) {
        SCOPED_TRACE(what);
        const std::vector<Row> rows = rank(scores);
        ASSERT_EQ(rows.size(), rowCount);
        // Compares only the tail, so lastRows must not be longer than rowCount.
        EXPECT_EQ(std::vector(rows.end() - std::ssize(lastRows), rows.end()), lastRows);
    }
}

} // namespace
