/*
 * Plays the whole game once for each seed, adds up the logs by level, and prints a table of the
 * levels and then a summary. The results travel in one Survey: play() fills it, and both print
 * functions turn its sums into averages over the runs. The table has to come first, because it
 * also gives levels without a log an empty entry.
 */
#include "apps/Launcher.h"
#include "apps/game/Game.h"
#include "players/game/Player.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fmt/core.h>

namespace {

using namespace players::game;

struct Options {
    int seeds = 5;
    int firstSeed = 1;
    std::string resources;
};

/// All runs together.
struct Survey {
    // Divides the sums, so it must not be zero; the check on --seeds sees to that.
    int runs = 0;
    Journal sums;
    std::map<int, int> mostBattles; ///< By level, in one run.
    platform::Millis time{};

    double perRun(double sum) const { return sum / runs; }
    // Throws for a level without an entry, so callers take levels from sums or add them first.
    double meanBattles(int level) const { return perRun(sums.at(level).battles); }
    // Needs at least one logged level, as an empty journal has no last entry.
    int lastLevel() const { return sums.rbegin()->first; }

    // Both ends are included, and levels without a log add nothing: between(6, 15) covers the
    // entries from 6 up to and including 15.
    LevelLog between(int first, int last) const {
        LevelLog sum;
        std::for_each(sums.lower_bound(first), sums.upper_bound(last), [&](const auto& it) { sum += it.second; });
        return sum;
    }
};

Survey play(const Options& options) {
    backend::ResourceFolder resources(options.resources.empty() ? backend::installedResources()
                                                                : std::filesystem::path(options.resources));
    Survey survey{.runs = options.seeds};
    for (int run = 0; run < options.seeds; ++run) {
        // A new game for each seed keeps the runs apart; 5 seeds from 1 on give the seeds 1 to 5.
        drive::Harness game(apps::game(), deviceWith(options.firstSeed + run), resources);
        game.start();
        for (const auto& [level, log] : playToTheEnd(game)) {
            survey.sums[level] += log;
            survey.mostBattles[level] = std::max(survey.mostBattles[level], log.battles);
        }
        survey.time += game.time();
    }
    return survey;
}

// A level without battles is divided by 1 instead of 0. For a percentage the caller passes 100
// times the count: 3 full freezes in 4 battles give 300 / 4 = 75.
double perBattle(double sum, const LevelLog& log) {
    return sum / std::max(1, log.battles);
}

void printLevels(Survey& survey) {
    using namespace std::chrono_literals;
    fmt::print("level  battles  most  full freezes  seconds a battle  items a battle\n");
    for (int level = 1; level <= survey.lastLevel(); ++level) {
        // Adds an empty log where the level has none, so that meanBattles below finds an entry.
        // This is why the survey is not const here.
        const LevelLog& log = survey.sums[level];
        fmt::print("{:5} {:8.1f} {:5} {:12.0f}% {:17.0f} {:15.1f}\n", level, survey.meanBattles(level),
                   survey.mostBattles[level], perBattle(100 * log.fullFreezes, log), perBattle(log.playTime / 1s, log),
                   perBattle(log.itemsUsed, log));
    }
}

void printSummary(const Survey& survey) {
    using namespace std::chrono_literals;
    std::vector<std::pair<double, int>> ranking;
    for (const auto& [level, log] : survey.sums) {
        ranking.emplace_back(survey.meanBattles(level), level);
    }
    // Pairs compare by battles first and by level second, so of several equally long levels the
    // highest comes last and is named as the longest.
    std::ranges::sort(ranking);
    // With 50 levels this averages places 24 and 25; with 51 both indices are 25, the middle one.
    const double median = (ranking[(ranking.size() - 1) / 2].first + ranking[ranking.size() / 2].first) / 2;
    const LevelLog all = survey.between(1, survey.lastLevel());

    fmt::print("\nOn average over {} seeds:\n", survey.runs);
    fmt::print("the whole game   {:.0f} battles in {:.1f} hours, {:.1f} of them fought only for coins\n",
               survey.perRun(all.battles), survey.perRun(survey.time / 1h), survey.perRun(all.battlesForCoins));
    fmt::print("level 1          {:.1f} battles, at most {}\n", survey.meanBattles(1), survey.mostBattles.at(1));
    fmt::print("median level     {:.1f} battles\n", median);
    fmt::print("longest level    {:.1f} battles (level {})\n", ranking.back().first, ranking.back().second);
    for (const auto& [first, last] : {std::pair{1, 5}, {6, 15}, {16, 30}, {31, 50}, {51, survey.lastLevel()}}) {
        const LevelLog log = survey.between(first, last);
        // Divides by the runs and by the levels in the band: 300 battles over 5 runs in levels 6
        // to 15 make 60 a run and 6.0 a level.
        fmt::print("levels {:2} to {:2}  {:.1f} battles each, {:.0f}% full freezes\n", first, last,
                   survey.perRun(log.battles) / (last - first + 1), perBattle(100 * log.fullFreezes, log));
    }
}

void declare(CLI::App& command, Options& options) {
    command.add_option("--seeds", options.seeds, "How many games to play")->check(CLI::PositiveNumber);
    command.add_option("--first-seed", options.firstSeed, "The seed of the first")->check(CLI::NonNegativeNumber);
    command.add_option("--resources", options.resources, "The resource folder");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    return apps::runCommand(
        argc, argv, "Plays the game to its end, and prints what each level took.",
        [&](CLI::App& command) { declare(command, options); },
        [&] {
            Survey survey = play(options);
            printLevels(survey);
            printSummary(survey);
        });
}
