/*
 * Breaks off or refuses the game's saving and checks what is left on the disk. One undisturbed run
 * of saveAway records the files after each step, and a second one is timed. Child processes then
 * repeat the same steps and are killed part of the way through, and the files they leave are held
 * against the recorded states on either side of the last counted step. The other test blocks
 * writing altogether, plays on, lifts the block and compares the files with those from before.
 */
#include "Disk.h"

#include "platform/Random.h"
#include "support/Permissions.h"
#include "workbench/Catalogue.h"

#include <atomic>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using shell::user;
using support::Files;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

/// A first start and a few levels' worth of saves. No step writes a file twice.
void saveAway(const fs::path& documents, const std::function<void()>& afterStep) {
    drive::Harness game(support::programOf(shell::initDataManager), {}, support::resources(), documents);
    game.start();
    afterStep();
    const std::vector<void (*)()> steps{[] { user().addCoin(25, "fruit", "fruit4"); },
                                        [] { user().addFruit(4, 1); },
                                        [] { user().addMission(1, 1); },
                                        [] { user().levelup(); },
                                        [] { user().openFruit(); },
                                        [] { user().changeOption(Data::Option::sound); }};
    for (int round = 0; round < 5; ++round) {
        for (const auto step : steps) {
            step();
            afterStep();
        }
    }
}

/// Saves in a child process and kills it after `life`. Returns the steps that it had finished.
std::size_t killWhileSaving(const fs::path& documents, Clock::duration life) {
    using Counter = std::atomic<std::size_t>;
    // The mapping is shared, so the child's increments reach the parent and outlast the kill.
    // Ordinary memory would be copied by the fork, and the parent's count would stay 0.
    void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* finished = new (shared) Counter(0);
    const pid_t child = fork();
    if (child == 0) {
        // The count rises only after a step returns. A kill in between leaves the files one step
        // ahead of the count.
        saveAway(documents, [&] { ++*finished; });
        _exit(0);
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    // Once the child is reaped, neither the count nor the folder changes any more.
    waitpid(child, nullptr, 0);
    const std::size_t count = *finished;
    munmap(shared, sizeof(Counter));
    return count;
}

TEST(Kills, LeaveEveryFileOldOrNewAndTheGamePlayable) {
    std::vector<Files> states{{}};
    const drive::TemporaryFolder undisturbed;
    saveAway(undisturbed.path(), [&] { states.push_back(savedFiles(undisturbed.path())); });
    // states[n] holds the files after n callbacks, and states[0] is the empty folder. The start
    // and 5 rounds of 6 steps make 31 callbacks; the doubled last entry keeps states[step + 1]
    // valid when all 31 were counted.
    states.push_back(states.back());

    const drive::TemporaryFolder timed;
    const Clock::time_point start = Clock::now();
    saveAway(timed.path(), [] {});
    const Clock::duration wholeRun = Clock::now() - start;

    const char* wanted = std::getenv("QUORVANE_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 12;
    platform::Random random(1);
    int interrupted = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const drive::TemporaryFolder documents;
        const std::size_t step = killWhileSaving(documents.path(), wholeRun * random.between(0, 1000) / 1000);
        interrupted += step + 2 < states.size() ? 1 : 0;

        Files found = savedFiles(documents.path());
        // Files are judged one by one, since a kill between two saves of a step may leave one file
        // new and another old.
        for (const auto& [file, last] : states.back()) {
            EXPECT_THAT(found[file], testing::AnyOf(states[step][file], states[step + 1][file]))
                << file << " at " << step;
        }
        drive::Harness game(workbench::findProgram("game"), {}, support::resources(), documents.path());
        game.start();
        EXPECT_TRUE(reachesABattle(game)) << "after step " << step;
    }
    RecordProperty("killedBeforeTheEnd", interrupted);
}

void makeReadOnly(const fs::path& folder, bool isOn) {
    fs::permissions(folder, fs::perms::owner_write, isOn ? fs::perm_options::remove : fs::perm_options::add);
    support::heedPermissions(isOn);
}

void makeFull(const fs::path& /*folder*/, bool isOn) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to one byte. The hard limit stays, so the process may raise the
    // soft one again.
    limit.rlim_cur = isOn ? 1 : limit.rlim_max;
    // By default this signal ends the process. Ignored, it lets the oversized write fail with an
    // error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(DocumentsFolder, ThatIsReadOnlyOrFullGivesALogLineAndAPlayableGameAndLosesNothing) {
    for (const auto obstruct : {makeReadOnly, makeFull}) {
        support::Play play("game", {}, {{"gamefile.json", R"({"coin":77})"}, {"fruitfile.json", "[1,2,3,4]"}});
        const Files before = savedFiles(play.documents());

        obstruct(play.documents(), true);
        const bool isPlayable = reachesABattle(play);
        // The size limit holds for the whole process, so it is lifted before anything else has to
        // write.
        obstruct(play.documents(), false);

        EXPECT_TRUE(isPlayable);
        EXPECT_EQ(user().coin(), 77);
        EXPECT_THAT(play.take("log"), testing::Contains(testing::HasSubstr("cannot save")));
        EXPECT_EQ(savedFiles(play.documents()), before);
    }
}

} // namespace
