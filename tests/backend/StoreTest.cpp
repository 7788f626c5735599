#include "backend/AnalyticsFile.h"
#include "backend/DesktopSystem.h"
#include "backend/JsonStore.h"
#include "support/Play.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace {

using namespace backend;
using platform::Value;
using support::json;
using Shape = JsonStore::Shape;

class StoreTest : public testing::Test, private platform::Log {
protected:
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::optional<std::string> bytesOf(const char* file) const { return readWhole(folder.path() / file); }
    void put(const char* file, const std::string& bytes) const {
        replaceWhole(folder.path() / file, bytes, Durability::cached);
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
    for (const std::string& bytes : support::Strings{"", "{\"coin\":1", "[1]", "null", "{\"a\":\"\xff\"}", deep}) {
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

} // namespace
