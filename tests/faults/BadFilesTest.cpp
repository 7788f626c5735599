/*
 * Damages saves and resource tables at random, then plays the game on them for a while. Saves must
 * still let the game leave its logo, whereas a table may also be refused with a one-line resource
 * error. Fixed seeds drive both the damage and the play, and each round starts again from intact
 * data.
 */
#include "Disk.h"
#include "drive/Commands.h"
#include "platform/Random.h"
#include "players/Monkey.h"
#include "workbench/Catalogue.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using platform::Random;
namespace fs = std::filesystem;

/// Cuts a file short, drops or garbles a few bytes, or puts something odd in the place of a number or a word.
std::string mutate(std::string content, Random& random) {
    static const support::Strings oddities{"-1",
                                           "0",
                                           "-7",
                                           "99",
                                           "2147483647",
                                           "-2147483648",
                                           "1e300",
                                           "99999999999999999999",
                                           "0.5",
                                           "null",
                                           "true",
                                           "\"x\"",
                                           "[]",
                                           "{}",
                                           "",
                                           "\xff\xfe",
                                           std::string(5000, '[') + std::string(5000, ']')};
    // Content must hold at least one byte, or the upper bound falls to -1.
    const auto place = [&] {
        return static_cast<std::size_t>(random.between(0, static_cast<int>(content.size()) - 1));
    };
    const int kind = random.between(1, 10);
    if (kind == 1) {
        return content.substr(0, place());
    }
    if (kind == 2) {
        return content.erase(place(), random.between(1, 4));
    }
    if (kind == 3) {
        return content.replace(place(), 1, 1, static_cast<char>(random.between(0, 255)));
    }
    // Kinds 4 to 10 swap a value. In {"a":12,"b":3} with place 2, the colon is at 4, so bytes 5
    // and 6 go and -1 gives {"a":-1,"b":3}. With no mark after the place, the swap starts at byte
    // 0.
    const std::size_t mark = content.find_first_of(content.starts_with('{') ? ":" : "[,;", place());
    const std::size_t start = mark == std::string::npos ? 0 : mark + 1;
    const std::size_t end = std::min(content.find_first_of(",;]}\n", start), content.size());
    return content.replace(start, end - start, oddities.at(random.between(0, static_cast<int>(oddities.size()) - 1)));
}

void playALittle(drive::Harness& game, std::uint64_t seed) {
    game.start();
    game.run(5100ms, 100ms);
    players::Monkey monkey(seed);
    // Ends only once the moves have carried the game's clock to 25 seconds.
    while (game.time() < 25s) {
        for (const std::string& line : monkey.nextMove(game.look(), platform::host().screen.box())) {
            drive::execute(game, line);
        }
    }
}

// The environment variable overrides the default count. Text that doesn't start with a number
// makes stoi throw, and zero runs no rounds.
int rounds(int inCi) {
    const char* wanted = std::getenv("QUORVANE_MUTATIONS");
    return wanted ? std::stoi(wanted) : inCi;
}

class BadFiles : public testing::TestWithParam<const char*> {};

TEST_P(BadFiles, MutatedSavesNeverStopAStart) {
    support::Files good;
    {
        support::Play play(GetParam(), {}, {{"optionfile.json", R"({"consent":"not"})"}});
        play.run(6s, 100ms);
        good = savedFiles(play.documents());
    }
    Random random(1);
    for (int round = 0; round < rounds(40); ++round) {
        support::Files files = good;
        for (auto& [name, content] : files) {
            // About two files in three are damaged, so intact and broken saves also meet in one
            // start.
            content = random.between(1, 3) > 1 ? mutate(content, random) : content;
        }
        // Cut short because a single oddity can be 10000 characters long.
        SCOPED_TRACE(testing::PrintToString(files).substr(0, 2000));
        support::Play play(GetParam(), {}, files);
        playALittle(play, round);
        EXPECT_NE(play.scene(), "Scenes.Logo");
    }
}

TEST_P(BadFiles, MutatedTablesLoadOrGiveOneLineThatNamesAResource) {
    const drive::TemporaryFolder folder;
    // Works on a copy, since the rounds overwrite tables in place.
    fs::copy(support::resources().root(), folder.path(), fs::copy_options::recursive);
    // Sorted, because directory order is unspecified and the round number picks the table. With
    // three tables, round 4 takes the second.
    std::set<fs::path> tables;
    for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
        if (file.path().extension() == ".csv") {
            tables.insert(file);
        }
    }
    backend::ResourceFolder resources(folder.path());
    Random random(1);
    for (int round = 0; round < rounds(40); ++round) {
        const fs::path table = *std::next(tables.begin(), round % std::ssize(tables));
        SCOPED_TRACE(table.string() + " in round " + std::to_string(round));
        const std::string good = *backend::readWhole(table);
        backend::replaceWhole(table, mutate(good, random), backend::Durability::cached);

        drive::Harness game(workbench::findProgram(GetParam()), {}, resources);
        try {
            playALittle(game, round);
        } catch (const platform::ResourceError& error) {
            // Loading may succeed or throw this error. Any other exception fails the test.
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::AnyOf(testing::StartsWith("Res/"), testing::StartsWith("Properties/")),
                                       testing::Not(testing::HasSubstr("\n"))));
        }
        EXPECT_EQ(game.takeFaults(), support::Strings());
        // Puts the table back so that the next round has just one damaged table.
        backend::replaceWhole(table, good, backend::Durability::cached);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, BadFiles, testing::Values("game", "stages"));

} // namespace
