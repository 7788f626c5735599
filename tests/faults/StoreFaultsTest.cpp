#include "Disk.h"
#include "platform/ResourceError.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

using backend::Step;
using shell::user;
namespace fs = std::filesystem;

std::unique_ptr<drive::Harness> started(const fs::path& documents) {
    auto game = std::make_unique<drive::Harness>(support::programOf(shell::initDataManager), drive::DeviceTraits{},
                                                 support::resources(), documents);
    game->start();
    return game;
}

/// Sells one fruit of the fourth kind for 25 coins, as one action.
void sell() {
    const platform::TableStore::Change change(platform::host().store);
    user().addCoin(25, "fruit", "fruit4");
    user().addFruit(4, -1);
}

/// In the child process that is to end at a rename.
int renamesLeft = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Makes each step of one kind fail with one errno.
Step failing = Step::saved; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int refusal = 0;            // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Sells in a child process that a kill ends between the sale's record and its first rename.
bool isKilledMidSale(const fs::path& documents) {
    const pid_t child = fork();
    if (child == 0) {
        const auto game = started(documents);
        renamesLeft = 2;
        backend::setFaultPoint([](Step step) {
            if (step == Step::rename && --renamesLeft == 0) {
                _exit(0);
            }
            return 0;
        });
        sell();
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(StoreFaults, AStartThatStopsOnAFaultOfTheDiskFindsTheLastSaleWholeAtTheNextStart) {
    const drive::TemporaryFolder documents;
    backend::replaceWhole(documents.path() / "gamefile.json", R"({"level":2,"coin":5000,"fruit":4,"tutorial":4})",
                          backend::Durability::cached);
    backend::replaceWhole(documents.path() / "fruitfile.json", "[3,3,3,3]", backend::Durability::cached);
    ASSERT_TRUE(isKilledMidSale(documents.path()));

    const support::Files recorded = everything(documents.path());
    ASSERT_TRUE(recorded.contains(std::string(backend::JsonStore::commitRecord)));
    for (const auto& [step, error] : {std::pair{Step::open, EIO}, {Step::read, EACCES}, {Step::rename, EACCES}}) {
        failing = step;
        refusal = error;
        backend::setFaultPoint([](Step reached) { return reached == failing ? refusal : 0; });
        EXPECT_THROW(started(documents.path()), platform::ResourceError);
        backend::setFaultPoint(nullptr);
        EXPECT_EQ(everything(documents.path()), recorded);
    }

    // Then a saved file that cannot be read, with no unit left to finish.
    started(documents.path())->quit();
    const support::Files whole = everything(documents.path());
    failing = Step::open;
    refusal = EIO;
    backend::setFaultPoint([](Step reached) { return reached == failing ? refusal : 0; });
    EXPECT_THROW(started(documents.path()), platform::ResourceError);
    backend::setFaultPoint(nullptr);
    EXPECT_EQ(everything(documents.path()), whole);

    const auto restarted = started(documents.path());
    EXPECT_EQ(user().games().level, 2);
    EXPECT_EQ(user().coin(), 5025);
    EXPECT_EQ(user().getFruit(4), 2);
    EXPECT_THAT(whole.at("gamefile.json"), testing::HasSubstr(R"("coin":5025)"));
    EXPECT_EQ(whole.at("fruitfile.json").substr(0, 9), "[3,3,3,2,");
}

/// Makes the first step of one kind that follows fail with EIO, once.
void failOnce(Step step) {
    failing = step;
    refusal = EIO;
    backend::setFaultPoint([](Step reached) { return reached == failing ? std::exchange(refusal, 0) : 0; });
}

/// The lines of the diagnostic log since the last look.
std::vector<std::string> logged(drive::Harness& game) {
    std::vector<std::string> lines;
    for (const drive::Event& event : game.takeEvents()) {
        if (event.type == "log") {
            lines.push_back(event.text("text"));
        }
    }
    return lines;
}

/// A failed call of one kind, once, as the game starts, as it sells, or as it finishes a sale that a kill cut short.
TEST(StoreFaults, ACallThatFailsOnceNeitherStartsTheGameOverNorSplitsASale) {
    enum class When { starting, selling, finishing };
    struct Fault {
        const char* what;
        Step step;
        When when;
        const char* named = nullptr; ///< At a sale, the file that the failed save's line names.
    };
    const std::vector<Fault> faults{
        {"a look at the open game file as the game starts", Step::lookAt, When::starting},
        {"reading the fruit file's link as it starts", Step::readLink, When::starting},
        {"reading the fruit file's link at a sale", Step::readLink, When::selling, "fruitfile.json"},
        {"a look at a file as a sale is saved", Step::lookUp, When::selling, "gamefile.json"},
        {"a look at a recorded temporary file as the sale is finished", Step::lookUp, When::finishing},
        {"a rename as the sale is finished", Step::rename, When::finishing},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const drive::TemporaryFolder documents;
        const drive::TemporaryFolder drive;
        backend::replaceWhole(documents.path() / "gamefile.json", R"({"level":2,"coin":5000,"fruit":4,"tutorial":4})",
                              backend::Durability::cached);
        backend::replaceWhole(drive.path() / "fruit.json", "[3,3,3,3]", backend::Durability::cached);
        fs::create_symlink(drive.path() / "fruit.json", documents.path() / "fruitfile.json");
        if (fault.when == When::finishing) {
            ASSERT_TRUE(isKilledMidSale(documents.path()));
        }
        if (fault.when != When::selling) {
            failOnce(fault.step);
        }
        auto game = started(documents.path());
        const int sold = fault.when == When::finishing ? 1 : 0;
        EXPECT_EQ(user().coin(), 5000 + 25 * sold);
        EXPECT_EQ(user().getFruit(4), 3 - sold);
        failOnce(fault.step);
        sell();
        sell();
        backend::setFaultPoint(nullptr);
        const std::vector<std::string> lines = logged(*game);
        EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("regular"))));
        if (fault.named) {
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(
                                   fmt::format("cannot save {}: ", (documents.path() / fault.named).string()))));
        }
        game->quit();

        // Coins and fruit of each sale agree, and the last one is kept.
        game = started(documents.path());
        EXPECT_EQ(user().coin(), 5050 + 25 * sold);
        EXPECT_EQ(user().getFruit(4), 1 - sold);
        EXPECT_EQ(user().games().level, 2);
    }
}

TEST(StoreFaults, ASaleThatIsHeldAtTheEndIsTriedOnceMoreAndNamedWhenItIsStillLost) {
    // The fruit are kept in a folder of their own, which goes away during the sale and may come back before the end.
    for (const bool isBack : {false, true}) {
        SCOPED_TRACE(isBack ? "back before the end" : "still gone at the end");
        const drive::TemporaryFolder documents;
        const drive::TemporaryFolder elsewhere;
        const fs::path linked = elsewhere.path() / "linked";
        const fs::path away = elsewhere.path() / "away";
        fs::create_directory(linked);
        backend::replaceWhole(documents.path() / "gamefile.json", R"({"level":2,"coin":5000,"fruit":4,"tutorial":4})",
                              backend::Durability::cached);
        backend::replaceWhole(linked / "fruit.save", "[3,3,3,3]", backend::Durability::cached);
        fs::create_symlink(linked / "fruit.save", documents.path() / "fruitfile.json");
        const auto game = started(documents.path());
        const support::Files before = everything(documents.path());
        const support::Files linkedBefore = everything(linked);

        fs::rename(linked, away);
        sell();
        if (isBack) {
            fs::rename(away, linked);
        }
        const std::optional<std::string> lost = game->quit();
        if (isBack) {
            EXPECT_EQ(lost, std::nullopt);
        } else {
            EXPECT_EQ(lost, fmt::format("cannot save {}: {} is not there; the last changes are lost",
                                        (documents.path() / "fruitfile.json").string(), linked.string()));
            fs::rename(away, linked);
            EXPECT_EQ(everything(documents.path()), before);
            EXPECT_EQ(everything(linked), linkedBefore);
        }

        const auto restarted = started(documents.path());
        EXPECT_EQ(user().coin(), isBack ? 5025 : 5000);
        EXPECT_EQ(user().getFruit(4), isBack ? 2 : 3);
    }
}

} // namespace
