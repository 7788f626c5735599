#include "backend/AnalyticsFile.h"
#include "backend/DesktopSystem.h"
#include "backend/Json.h"
#include "backend/JsonStore.h"
#include "support/Play.h"

#include <csignal>
#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace backend;
using platform::Value;
using support::json;
using Shape = JsonStore::Shape;
namespace fs = std::filesystem;

class StoreTest : public testing::Test, private platform::Log {
protected:
    void write(std::string_view line) override { lines.emplace_back(line); }
    platform::Log& log() { return *this; }
    std::optional<std::string> bytesOf(const char* file) const { return readWhole(folder.path() / file); }
    void put(const char* file, const std::string& bytes) const {
        replaceWhole(folder.path() / file, bytes, Durability::cached);
    }
    /// What the folder holds besides the saved files.
    support::Strings others() const {
        support::Strings names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".json") {
                names.push_back(entry.path().filename());
            }
        }
        return names;
    }

    drive::TemporaryFolder folder;
    support::Strings lines;
    JsonStore store{folder.path(), *this};
};

TEST_F(StoreTest, KeepsEveryKindOfValueAndWritesWholeNumbersAsIntegers) {
    const std::string text = R"({"a":[1,-2,2.5,9007199254740993],"b":{"c":null,"d":true},"e":"한\"글"})";
    EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    store.save("file.json", json(text));
    EXPECT_EQ(bytesOf("file.json"), text);
    EXPECT_EQ(store.load("file.json", Shape::record), json(text));
    EXPECT_EQ(lines, support::Strings());
}

TEST_F(StoreTest, SetsAnUnreadableFileAside) {
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& bytes : support::Strings{"", "{\"coin\":1", "[1]", "null", "{\"a\":\xff\"1}", deep}) {
        put("file.json", bytes);
        EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
        store.save("file.json", json("{}"));
        EXPECT_EQ(bytesOf("file.json.bad"), bytes);
        EXPECT_EQ(bytesOf("file.json"), "{}");
    }
}

TEST_F(StoreTest, NeverOverwritesAnUnreadableFileThatItCouldNotSetAside) {
    put("file.json", "precious");
    put("file.json.bad/in-the-way", "");
    EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    store.save("file.json", json("{}"));
    EXPECT_EQ(bytesOf("file.json"), "precious");
}

TEST_F(StoreTest, AWriteThatRunsOutOfRoomIsLoggedAndLeavesTheOldFileWhole) {
    store.save("file.json", json("[1]"));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit tight{8, original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.save("file.json", json("[1,2,3,4,5,6,7,8,9]"));
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(bytesOf("file.json"), "[1]");
    EXPECT_EQ(bytesOf("file.json.tmp"), std::nullopt);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("file.json")));
}

TEST_F(StoreTest, TheAnalyticsFileStaysSmallAndHoldsNoKeyOrSecret) {
    const DesktopSystem system;
    AnalyticsFile analytics(folder.path() / "events", system);
    analytics.start("the-key", "the-secret");
    analytics.design("first", 3);
    EXPECT_THAT(*bytesOf("events"), testing::EndsWith("\"type\":\"design\",\"id\":\"first\",\"value\":3}\n"));
    EXPECT_THAT(*bytesOf("events"), testing::Not(testing::HasSubstr("the-")));

    for (int event = 0; event < 100; ++event) {
        analytics.error("Critical", std::string(10'000, 'x'));
    }
    EXPECT_LE(bytesOf("events")->size(), AnalyticsFile::sizeCap);
    EXPECT_LE(bytesOf("events.1")->size(), AnalyticsFile::sizeCap);
}

TEST_F(StoreTest, KeepsAHandfulOfSetAsideCopiesAndNeverOverwritesOne) {
    for (int round = 1; round <= JsonStore::keptCopies + 2; ++round) {
        put("file.json", fmt::format("bad {}", round));
        EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    }
    const int newest = JsonStore::keptCopies + 2;
    EXPECT_EQ(bytesOf("file.json.bad"), fmt::format("bad {}", newest));
    for (int age = 1; age < JsonStore::keptCopies; ++age) {
        EXPECT_EQ(bytesOf(fmt::format("file.json.bad.{}", age).c_str()), fmt::format("bad {}", newest - age));
    }
    EXPECT_EQ(others().size(), JsonStore::keptCopies);
}

TEST_F(StoreTest, ReplacesBytesThatAreNotUtf8AndKeepsTheOriginal) {
    // A lone byte, a cut sequence, an overlong form, a surrogate and a code point beyond U+10FFFF.
    for (const std::string bad : {"\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        const std::string bytes = "{\"coin\":5,\"k" + bad + "\":\"\xea\xb8\x80" + bad + "\"}";
        put("file.json", bytes);
        const std::optional<Value> loaded = store.load("file.json", Shape::record);
        ASSERT_TRUE(loaded) << testing::PrintToString(bad);
        EXPECT_EQ((*loaded)["coin"], 5);
        EXPECT_THAT(toJson(*loaded), testing::HasSubstr("\"\xea\xb8\x80\xef\xbf\xbd"));
        EXPECT_EQ(bytesOf("file.json.bad"), bytes);
        EXPECT_EQ(bytesOf("file.json"), bytes);
    }
    EXPECT_THAT(lines, testing::Each(testing::HasSubstr("not UTF-8")));
}

TEST_F(StoreTest, LeavesAloneWhatIsNotARegularFileAndSetsAsideWhatIsTooLarge) {
    const fs::path file = folder.path() / "file.json";
    const auto isFifo = [&] { return fs::is_fifo(file); };
    const auto pointsAtZero = [&] { return fs::is_symlink(file) && fs::read_symlink(file) == "/dev/zero"; };
    const auto isFolder = [&] { return fs::is_directory(file); };
    const std::vector<std::pair<std::function<void()>, std::function<bool()>>> hostile{
        {[&] { mkfifo(file.c_str(), 0644); }, isFifo},
        {[&] { fs::create_symlink("/dev/zero", file); }, pointsAtZero},
        {[&] { fs::create_directory(file); }, isFolder},
    };
    for (const auto& [make, isUntouched] : hostile) {
        JsonStore fresh(folder.path(), log());
        make();
        EXPECT_EQ(fresh.load("file.json", Shape::record), std::nullopt);
        fresh.save("file.json", json("{}"));
        EXPECT_TRUE(isUntouched());
        fs::remove(file);
    }
    // Another file that is not regular is not written either.
    mkfifo((folder.path() / "other.json").c_str(), 0644);
    store.save("other.json", json("{}"));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "other.json"));
    EXPECT_EQ(lines.size(), hostile.size() + 1);

    const std::string large = "{\"a\":\"" + std::string(JsonStore::largestFile, 'x') + "\"}";
    put("file.json", large);
    EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    EXPECT_EQ(bytesOf("file.json.bad"), large);
    EXPECT_THAT(lines.back(), testing::HasSubstr("larger than"));
}

TEST_F(StoreTest, WritesThroughASymbolicLink) {
    const drive::TemporaryFolder elsewhere;
    const fs::path target = elsewhere.path() / "synced.json";
    fs::create_symlink(target, folder.path() / "file.json");
    store.save("file.json", json("[1]"));
    store.save("file.json", json("[2]"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "file.json"));
    EXPECT_EQ(readWhole(target), "[2]");
    EXPECT_EQ(store.load("file.json", Shape::array), json("[2]"));
}

/// A second writer in the same folder saves the same file while the first is between its write and its rename.
TEST_F(StoreTest, TwoWritersNeverShareATemporaryFile) {
    static JsonStore* second = nullptr;
    JsonStore other(folder.path(), log());
    second = &other;
    setFaultPoint([](Step step) {
        if (step == Step::rename && second) {
            std::exchange(second, nullptr)->save("file.json", json("[2]"));
        }
        return 0;
    });
    store.save("file.json", json("[1]"));
    setFaultPoint(nullptr);
    EXPECT_EQ(bytesOf("file.json"), "[1]");
    EXPECT_EQ(lines, support::Strings());
}

/// Three files written as one unit, one of them through a link into another folder, with a kill at each step.
TEST_F(StoreTest, AUnitCutShortAtAnyStepIsFoundWhollyOldOrWhollyNewAtTheNextStart) {
    const support::Strings names{"a.json", "b.json", "c.json"};
    const drive::TemporaryFolder elsewhere;
    fs::create_symlink(elsewhere.path() / "b.save", folder.path() / "b.json");
    const auto saveAll = [&](JsonStore& into, int value) {
        const platform::TableStore::Change change(into);
        for (const std::string& name : names) {
            into.save(name, Value::Array{value});
            into.save(name, Value::Array{value, value});
        }
    };
    const auto contents = [&] {
        support::Strings found;
        for (const std::string& name : names) {
            found.push_back(readWhole(folder.path() / name).value_or("missing"));
        }
        return found;
    };
    const support::Strings before{"[1,1]", "[1,1]", "[1,1]"};
    const support::Strings after{"[2,2]", "[2,2]", "[2,2]"};
    static int pointsLeft = 0;
    std::set<support::Strings> seen;
    for (int point = 1;; ++point) {
        saveAll(store, 1);
        const pid_t child = fork();
        if (child == 0) {
            pointsLeft = point;
            setFaultPoint([](Step /*step*/) {
                if (--pointsLeft == 0) {
                    _exit(1);
                }
                return 0;
            });
            JsonStore writer(folder.path(), log());
            saveAll(writer, 2);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const JsonStore restarted(folder.path(), log());
        EXPECT_THAT(contents(), testing::AnyOf(before, after)) << "killed at point " << point;
        EXPECT_EQ(others(), support::Strings()) << "killed at point " << point;
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1) << "killed at point " << point;
        seen.insert(contents());
        if (WEXITSTATUS(status) == 0) {
            EXPECT_GE(point, 9);
            break;
        }
    }
    EXPECT_EQ(seen, (std::set{before, after}));
}

} // namespace
