/*
 * Ends the game at each point where its store touches the disk and checks that no action is left
 * half saved. The tests play up to a moment worth testing and hand the next action to
 * killAtEveryPoint, which tries it in forked children and at last runs it in the test's own
 * process. The game therefore moves on with each call, and the actions of a test build on one
 * another in the order written.
 */
#include "Disk.h"
#include "backend/JsonStore.h"
#include "stages/Visit.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform;
using backend::Step;
using support::Files;
namespace fs = std::filesystem;

constexpr int finished = 0;
// Differs from the status of a normal end, so the parent can tell a planned kill from an action
// that ran through.
constexpr int killed = 3;

void restore(const fs::path& folder, const Files& files) {
    // Emptying the folder first also removes files that an earlier run added and that the list
    // does not name.
    for (const auto& file : fs::directory_iterator(folder)) {
        fs::remove_all(file);
    }
    for (const auto& [name, content] : files) {
        backend::replaceWhole(folder / name, content, backend::Durability::cached);
    }
}

/// In the child process that is to end at a fault point.
int pointsLeft = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

int endHere(Step /*step*/) {
    // With pointsLeft at 3, two points pass and the third ends the process. _exit runs no
    // destructors, so nothing is tidied up or saved on the way out. Returning 0 lets the step go
    // ahead.
    if (--pointsLeft == 0) {
        _exit(killed);
    }
    return 0;
}

/// An action, which calls its argument after each event or frame that it has the game handle.
using Action = std::function<void(const std::function<void()>& settled)>;

/// Frame by frame.
void runFrames(drive::Harness& game, Millis time, const std::function<void()>& settled) {
    // A time that is no whole number of frames is overrun by less than one frame.
    for (Millis passed{}; passed < time; passed += framePeriod) {
        game.run(framePeriod);
        settled();
    }
}

class NoLog final : public Log {
    void write(std::string_view /*line*/) override {}
};

/// The saved state, in short, for a message.
std::string worth(const Files& files) {
    // A file that is not there reads as null, and its numbers then show as -1.
    const auto read = [&](const char* file) { return support::json(files.contains(file) ? files.at(file) : "null"); };
    const Value game = read("gamefile.json");
    const Value fruits = read("fruitfile.json");
    std::vector<int> stocks;
    for (const Value& stock : fruits.items()) {
        // An empty optional compares less than 0, so this skips entries that are not whole numbers
        // as well as negative ones, and the dereference below has a value.
        if (stock.whole() >= 0) {
            stocks.push_back(*stock.whole());
        }
    }
    return fmt::format("coin {}, items {} {} {}, fruit {}", game["coin"].whole().value_or(-1),
                       game["item1"].whole().value_or(-1), game["item2"].whole().value_or(-1),
                       game["item3"].whole().value_or(-1), fmt::join(stocks, " "));
}

/// Runs an action once for each point of the store at which a kill could come, each time in a child process
/// that is ended there, and checks what the next start finds: the saved files as they were before the action,
/// after it, or between two of its events, never within one. Then runs it whole. Returns the points.
int killAtEveryPoint(drive::Harness& game, const Action& action) {
    const fs::path folder = game.documents();
    const Files start = everything(folder);
    std::vector<Files> found;
    // The number of points is not known beforehand, so the loop goes on until a child gets
    // through. An action with 7 points takes 8 children: the first 7 are killed, the eighth
    // finishes, and 7 is returned.
    for (int point = 1;; ++point) {
        // The children share the folder with the parent but not its memory. Putting the files back
        // is thus enough to give each child the same start.
        restore(folder, start);
        const pid_t child = fork();
        if (child == 0) {
            pointsLeft = point;
            backend::setFaultPoint(endHere);
            action([] {});
            _exit(finished);
        }
        int status = 0;
        waitpid(child, &status, 0);
        NoLog log;
        // Stands for the next start. It is built for what opening the store does to the folder, so
        // it has to come before the files are read.
        const backend::JsonStore restarted(folder, log);
        found.push_back(savedFiles(folder));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != killed) {
            // A child that crashed also ends the loop, but fails here instead of passing for one
            // that finished.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == finished);
            break;
        }
    }

    restore(folder, start);
    std::vector<Files> betweenEvents{savedFiles(folder)};
    // This run takes place in the test's own process, so its outcome stays for the next action. A
    // state is noted only when the files have changed, and each noted state is one that a kill may
    // leave behind.
    action([&] {
        if (savedFiles(folder) != betweenEvents.back()) {
            betweenEvents.push_back(savedFiles(folder));
        }
    });
    // The last entry of found comes from the child that was not killed, so it has to match the
    // whole run.
    EXPECT_EQ(found.back(), betweenEvents.back());
    for (std::size_t point = 0; point < found.size(); ++point) {
        EXPECT_THAT(betweenEvents, testing::Contains(found[point]))
            << "a kill at point " << point + 1 << " leaves " << worth(found[point])
            << "; before: " << worth(betweenEvents.front()) << "; after: " << worth(betweenEvents.back());
    }
    return static_cast<int>(found.size()) - 1;
}

/// Keeps the finger on the way to the nearest mob or fruit.
void steer(drive::Harness& game, Point thumb, const std::function<void()>& settled) {
    const drive::Look look = game.look();
    std::vector<drive::Seen> quarry = look.spritesStarting("fruit");
    if (quarry.empty()) {
        quarry = look.spritesStarting("mob");
    }
    // With no hero in sight, a default place stands in for the hero's.
    const Point hero = look.sprite("user").value_or(drive::Seen()).at();
    const auto nearest =
        std::ranges::min_element(quarry, {}, [&](const drive::Seen& seen) { return distance(seen.at(), hero); });
    // With neither fruit nor mob in sight the finger rests and only time passes.
    if (nearest != quarry.end()) {
        game.move(thumb + polar(60, (nearest->at() - hero).angle()));
        settled();
    }
    runFrames(game, 100ms, settled);
}

bool hasHeard(drive::Harness& game, std::string_view sound) {
    // Taking the events uses them up, so each call hears only what came since the last one, and
    // events of other kinds are lost to later readers.
    return std::ranges::any_of(game.takeEvents(), [&](const drive::Event& event) {
        return event.type == "sound" && event.text("key") == sound;
    });
}

TEST(WholeActions, AKillAtAnyPointOfASaveLeavesEachActionWhollyDoneOrUndone) {
    support::Play game("game", {},
                       {{"optionfile.json", R"({"consent":"not"})"},
                        {"gamefile.json", R"({"level":2,"coin":5000,"fruit":4,"tutorial":4})"},
                        {"fruitfile.json", "[3,3,3,3]"}});
    game.runToSprite("review");
    game.run(3s);
    game.tap({320, 600});
    game.runToScene("Scenes.Map", 1s);
    game.run(600ms);

    const auto sellButton = [&](int kind) {
        // The column comes from the fruit's picture and the row from the minus button.
        return Point{game.look().sprites(fmt::format("fruit{}", kind)).at(0).box.x,
                     game.look().sprite("minus").value().box.y};
    };
    std::map<std::string, int> points;
    const Point sale = sellButton(2);
    const auto tap = [&](Point point, const std::function<void()>& settled) {
        game.tap(point);
        settled();
    };
    points["sale"] = killAtEveryPoint(game, [&](const auto& settled) { tap(sale, settled); });
    const Point purchase = game.look().sprites("plus").at(1).at();
    points["purchase"] = killAtEveryPoint(game, [&](const auto& settled) { tap(purchase, settled); });
    // The level asks for a sale of the first kind; a new kind may open as the level-up ends.
    const Point levelUp = sellButton(1);
    points["level-up"] = killAtEveryPoint(game, [&](const auto& settled) {
        tap(levelUp, settled);
        // Each frame counts as settled on its own, so saves in different frames may be parted by a
        // kill, but those within one frame may not.
        runFrames(game, 10100ms, settled);
    });
    ASSERT_EQ(game.saved("gamefile.json")["level"], 3);

    game.tap(game.look().sprites("plus").at(0).at());
    game.run(600ms);
    game.tapSprite("yes");
    game.run(600ms);
    points["video reward"] = killAtEveryPoint(game, [&](const auto& settled) {
        // The reward and the closing are two events, and a kill between them may leave the state
        // that the first one saved.
        game.ad(AdEvent::reward);
        settled();
        game.ad(AdEvent::closed);
        settled();
        runFrames(game, 4100ms, settled);
    });

    const Point play = shell::meta().uis.playButton.centre();
    points["battle's start"] = killAtEveryPoint(game, [&](const auto& settled) {
        tap(play, settled);
        runFrames(game, 1s, settled);
    });
    ASSERT_EQ(game.scene(), "Scenes.Game");
    constexpr Point thumb{320, 400};
    game.down(thumb);
    game.takeEvents();
    // Plays until the result's sound or for three minutes of game time at most, so that the action
    // below starts with the battle still on the screen and covers the way out of it.
    for (const Millis end = game.time() + 3min; game.time() < end && !hasHeard(game, "result1");) {
        steer(game, thumb, [] {});
    }
    points["battle's end"] = killAtEveryPoint(game, [&](const auto& settled) {
        while (game.scene() == "Scenes.Game") {
            steer(game, thumb, settled);
        }
        game.up(thumb);
        settled();
    });

    for (const auto& [action, count] : points) {
        // A count of 0 would mean that the action never reached the store and that nothing was
        // tested.
        EXPECT_GT(count, 0) << action;
        RecordProperty(fmt::format("points of the {}", action), count);
    }
}

TEST(WholeActions, AKillAtAnyPointOfTheStageDesignsPurchaseLeavesItWhollyDoneOrUndone) {
    constexpr Point secondHat{192, 448};
    constexpr Point buyButton{798, 256};
    support::Visit visit(R"("coin": 350)");
    visit.open("Scenes.Shop");
    visit.tap(secondHat);
    const int points = killAtEveryPoint(visit, [&](const auto& settled) {
        visit.tap(buyButton);
        settled();
    });
    EXPECT_GT(points, 0);
    RecordProperty("points of the purchase", points);
    // The last run was whole, so the purchase has really been made and has used up all 350 coins.
    EXPECT_EQ(visit.savedGame("coin"), 0);
}

} // namespace
