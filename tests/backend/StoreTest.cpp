/*
 * Runs JsonStore on real files in a temporary folder and compares the bytes on disk, the loaded
 * values and the logged lines. The cases share the fixture's folder, its sibling (which stands for
 * all that lies outside), its list of lines and its store; many build a second store on the same
 * folder to play the next start of the game. Refused steps come from a fault point that stays in
 * force until it is replaced or cleared, so a case clears it before the steps that must succeed.
 * Units of files are saved within the scope of a Change, so their result is read after that scope
 * has closed. Tables of cases reuse one folder, and so empty it at the start of a round.
 */
#include "StoreFixture.h"
#include "backend/AnalyticsFile.h"
#include "backend/DesktopSystem.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace storetest;
using testing::HasSubstr;

TEST_F(StoreTest, KeepsEveryKindOfValueAndWritesWholeNumbersAsIntegers) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a trip through one would give
    // ...992 and the bytes would differ. In the raw literal, \" stays a JSON escape of two
    // characters.
    const std::string text = R"({"a":[1,-2,2.5,9007199254740993],"b":{"c":null,"d":true},"e":"한\"글"})";
    EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    store.save("file.json", json(text));
    EXPECT_EQ(bytesOf("file.json"), text);
    EXPECT_EQ(store.load("file.json", Shape::record), json(text));
    EXPECT_EQ(lines, support::Strings());
}

TEST_F(StoreTest, SetsAnUnreadableFileAside) {
    // Balanced JSON with an object at the top, so its depth of 100,000 arrays is the one reason to
    // refuse it. A parser that recursed without a limit could run out of stack here.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // "[1]" and "null" are valid JSON but not the record that load asks for. The \xff stands
    // outside a string, so putting a replacement character there would still not make it JSON.
    for (const std::string& bytes : support::Strings{"", "{\"coin\":1", "[1]", "null", "{\"a\":\xff\"1}", deep}) {
        put("file.json", bytes);
        EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
        store.save("file.json", json("{}"));
        // The store is the same in each round and earlier copies remain, so this also checks that
        // the newest copy gets the name without a number.
        EXPECT_EQ(bytesOf("file.json.bad"), bytes);
        EXPECT_EQ(bytesOf("file.json"), "{}");
    }
}

/// The bad file is in a unit with a good one, so that a unit written without it would split the player's state.
TEST_F(StoreTest, NeverOverwritesAnUnreadableFileThatItCouldNotSetAsideNorSavesItsUnitWithoutIt) {
    // What stands at the name: a file that is set aside as it is read, or one that is read but mended, and so must be
    // kept as it was before it is saved over.
    struct Bad {
        const char* what;
        std::string bytes;
        // What load must return: nullopt where the file cannot be used, or the value with its bad
        // bytes already replaced.
        std::optional<Value> read;
        // Set where load itself finds nothing wrong, so the test has to call keepAsRead to have
        // the bytes kept before the next save.
        bool isMendedByTheGame = false;
    };
    // The large file is largestFile letters plus two brackets and two quotes, so 4 bytes over the
    // limit. The bytes ef bf bd are U+FFFD, which takes the place of the byte ff.
    const std::vector<Bad> bads{
        {"not JSON", "precious", std::nullopt},
        {"too large", "[\"" + std::string(JsonStore::largestFile, 'x') + "\"]", std::nullopt},
        {"not UTF-8", "[\"\xff\"]", json("[\"\xef\xbf\xbd\"]")},
        {"a value that the game never writes", "[7]", json("[7]"), true},
    };
    struct Block {
        const char* what;
        // Puts the obstacle in place before the store is built, so that the load already meets it;
        // undo lifts it while that same store is running.
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Goes 100 names past the copies that are kept, so that a search for a free name a little
    // beyond them finds none either.
    constexpr int copyNames = JsonStore::keptCopies + 100;
    const std::vector<Block> blocks{
        {"the set-aside is refused", [] { failAlways(Step::setAside, EROFS); }, [] { setFaultPoint(nullptr); }},
        {"every copy's name is taken",
         [&] {
             // Age 0 is a.json.bad and age 1 is a.json.bad.1. They are folders, and a file cannot
             // be renamed onto a folder. The undo frees number 3 alone, so the copy has to turn up
             // there.
             for (int age = 0; age < copyNames; ++age) {
                 fs::create_directory(folder.path() / (age == 0 ? "a.json.bad" : fmt::format("a.json.bad.{}", age)));
             }
         },
         [&] { fs::remove(folder.path() / "a.json.bad.3"); }},
    };
    for (const Bad& bad : bads) {
        for (const Block& block : blocks) {
            SCOPED_TRACE(fmt::format("{}, {}", bad.what, block.what));
            clear();
            put("a.json", bad.bytes);
            put("b.json", "[1]");
            block.make();
            {
                // The block ends this store before the next one starts, so the checks after it see
                // what reached the disk.
                JsonStore running(folder.path(), log());
                EXPECT_EQ(running.load("a.json", Shape::array), bad.read);
                if (bad.isMendedByTheGame) {
                    running.keepAsRead("a.json", "holds a value that the game never writes");
                }
                EXPECT_EQ(running.load("b.json", Shape::array), json("[1]"));
                // Two units are tried while the obstacle stands. b.json could be written by
                // itself, yet it must stay "[1]" because its partner is held back.
                savePair(running, 2, 2);
                savePair(running, 3, 3);
                EXPECT_EQ(bytesOf("a.json"), bad.bytes);
                EXPECT_EQ(bytesOf("b.json"), "[1]");
                // finalSave has to name the file that is still not stored, so the loss does not
                // pass in silence.
                EXPECT_THAT(running.finalSave(), testing::Optional(HasSubstr("a.json")));

                // Once it can be, it is set aside before its name is saved to, and the unit goes whole; only once,
                // so that the copy is not pushed out by the player's own saves.
                block.undo();
                // Were the file set aside again at the second unit, the copy would hold "[4]" and
                // not the bad bytes that are checked below.
                savePair(running, 4, 4);
                savePair(running, 5, 5);
            }
            const JsonStore restarted(folder.path(), log());
            EXPECT_EQ(bytesOf("a.json"), "[5]");
            EXPECT_EQ(bytesOf("b.json"), "[5]");
            // A refused set-aside left the names free, so the copy lands at the first one. With
            // the names taken, it lands at the one that undo freed.
            const bool isCopyAtFirstName = std::string_view(block.what) == "the set-aside is refused";
            EXPECT_EQ(bytesOf(isCopyAtFirstName ? "a.json.bad" : "a.json.bad.3"), bad.bytes);
        }
    }
}

TEST_F(StoreTest, SomethingElseAtACopysNameIsPassedOverAndNeverBlocksASave) {
    const fs::path copy = folder.path() / "file.json.bad";
    // A folder that holds a file, a link to nothing and a pipe. The link would let a careless
    // write create a file in the sibling folder, which the last check of the test rules out.
    const std::vector<std::function<void()>> strays{
        [&] { put("file.json.bad/kept", "kept"); },
        [&] { fs::create_symlink(sibling.path() / "nothing", copy); },
        [&] { mkfifo(copy.c_str(), 0644); },
    };
    for (const auto& makeStray : strays) {
        clear();
        makeStray();
        // Taken before file.json exists, so that it describes the stray alone.
        const support::Strings stray = snapshot(folder.path());
        put("file.json", "{\"coin\":");
        JsonStore fresh(folder.path(), log());
        EXPECT_EQ(fresh.load("file.json", Shape::record), std::nullopt);
        fresh.save("file.json", json("{}"));
        EXPECT_EQ(bytesOf("file.json"), "{}");
        EXPECT_EQ(bytesOf("file.json.bad.1"), "{\"coin\":");
        // Removes the two files that the round added; what remains must equal the stray as it was
        // made.
        fs::remove(folder.path() / "file.json.bad.1");
        fs::remove(folder.path() / "file.json");
        EXPECT_EQ(snapshot(folder.path()), stray);
    }
    EXPECT_EQ(snapshot(sibling.path()), support::Strings());
}

TEST_F(StoreTest, AWriteThatRunsOutOfRoomIsLoggedAndLeavesTheOldFileWhole) {
    store.save("file.json", json("[1]"));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Room for 8 bytes: "[1]" would fit, but the nine numbers take 19. Lowering the soft limit and
    // keeping the hard one lets the process raise it again without privileges.
    const rlimit tight{8, original.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the store can handle, so this must come before the limit
    // is set.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.save("file.json", json("[1,2,3,4,5,6,7,8,9]"));
    // The limit holds for the whole process, the test's own output included, so it is lifted
    // before anything is checked.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(bytesOf("file.json"), "[1]");
    EXPECT_EQ(bytesOf("file.json.tmp"), std::nullopt);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("file.json")));

    // With 0 steps let through, the first rename fails, when the new bytes are already written
    // under a temporary name. That file must be gone afterwards, which others() shows.
    failOnce(Step::rename, 0, EROFS);
    store.save("file.json", json("[2]"));
    setFaultPoint(nullptr);
    EXPECT_EQ(bytesOf("file.json"), "[1]");
    EXPECT_EQ(others(), support::Strings());
}

TEST_F(StoreTest, ASaveLargerThanWhatIsReadBackIsRefusedAndTheOldFileKept) {
    // The largest that is read back is written.
    const Value largest = Value::Array{std::string(JsonStore::largestFile - 4, 'x')};
    // The brackets and quotes add 4 bytes to the text, so this file is exactly largestFile bytes
    // long.
    store.save("file.json", largest);
    // A new store has to take the value from the disk, so this shows that the file can be read
    // back at the next start.
    EXPECT_EQ(JsonStore(folder.path(), log()).load("file.json", Shape::array), largest);
    store.save("file.json", json("[1]"));
    // Without the 4 bytes taken off, the file would be 4 bytes over the limit. Were it written,
    // the next start would set it aside and the save would be lost.
    const Value large = Value::Array{std::string(JsonStore::largestFile, 'x')};
    store.save("file.json", large);
    EXPECT_EQ(bytesOf("file.json"), "[1]");
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("more than")));
    EXPECT_EQ(JsonStore(folder.path(), log()).load("file.json", Shape::array), json("[1]"));

    // One refused save must not hold back the later ones of the same file.
    store.save("file.json", json("[2]"));
    EXPECT_EQ(bytesOf("file.json"), "[2]");
    EXPECT_EQ(others(), support::Strings());
}

TEST_F(StoreTest, AReplacedFileKeepsItsModeAndOwner) {
    // Root can give a file to anyone; anyone else keeps their own.
    const uid_t owner = geteuid() == 0 ? 4321 : geteuid();
    const gid_t group = geteuid() == 0 ? 4321 : getegid();
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
        const fs::path file = folder.path() / "file.json";
        put("file.json", "[1]");
        fs::permissions(file, mode);
        // A save that puts a new file in place of the old one would give it the identity of the
        // process and a default mode, so both are set to something to be carried over. As root,
        // the owner differs from the one who runs the test.
        ASSERT_EQ(chown(file.c_str(), owner, group), 0);
        store.save("file.json", json("[2]"));
        struct stat found {};
        // The standard library's file status has no owner or group, so they are read with stat.
        ASSERT_EQ(stat(file.c_str(), &found), 0);
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(found.st_uid, owner);
        EXPECT_EQ(found.st_gid, group);
        EXPECT_EQ(bytesOf("file.json"), "[2]");
    }
}

/// A unit of two files fails at one step, then one of its files is saved again alone, then the game starts again.
TEST_F(StoreTest, AUnitThatFailsAtAnyStepIsLaterStoredWholeAndNeverRolledBack) {
    struct Failure {
        const char* what;
        Step step;
        // How many steps of this kind succeed before the one that fails.
        int after;
        int error;
        // The file saved alone after the failure, which must bring the rest of the failed unit to
        // the disk with it.
        const char* savedAgain;
        const char* named; ///< The file that the line names.
    };
    // The counts follow the order in which a unit of two is stored: write a, b and the record,
    // then rename the record, a and b. So 2 means the record among the writes, but b.json among
    // the renames.
    const std::vector<Failure> failures{
        {"the disk fills up on the second file", Step::write, 1, ENOSPC, "b.json", "b.json"},
        {"the disk fills up on the record", Step::write, 2, ENOSPC, "a.json", "saving.commit"},
        {"the record's rename is refused", Step::rename, 0, EROFS, "b.json", "saving.commit"},
        {"the first file's rename is refused", Step::rename, 1, EROFS, "a.json", "a.json"},
        {"the second file's rename is refused", Step::rename, 2, EDQUOT, "b.json", "b.json"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        clear();
        lines.clear();
        {
            JsonStore running(folder.path(), log());
            // Gives both files an old state, "[1]", that a failed unit could wrongly fall back to.
            savePair(running, 1, 1);
            failOnce(failure.step, failure.after, failure.error);
            savePair(running, 2, 2);
            setFaultPoint(nullptr);
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(
                                   fmt::format("cannot save {}: ", (folder.path() / failure.named).string()))));
            {
                // Should the game be killed now, the next start finds the pair whole.
                const drive::TemporaryFolder killed;
                // A copy of the folder lets a second store recover from this very moment without
                // disturbing the one that is running. Only equality is asked, since the point of
                // failure decides whether both files are old or both are new.
                fs::copy(folder.path(), killed.path());
                const JsonStore found(killed.path(), log());
                EXPECT_EQ(readWhole(killed.path() / "a.json"), readWhole(killed.path() / "b.json"));
            }
            // One save alone must also finish the failed unit, leaving no record or temporary file
            // behind.
            running.save(failure.savedAgain, Value::Array{3});
            EXPECT_EQ(others(), support::Strings());
        }
        const JsonStore restarted(folder.path(), log());
        // With b.json saved again, a.json must hold "[2]" from the failed unit and b.json "[3]". A
        // "[1]" in either would mean that the unit was rolled back or dropped.
        const bool isA = std::string_view(failure.savedAgain) == "a.json";
        EXPECT_EQ(bytesOf("a.json"), isA ? "[3]" : "[2]");
        EXPECT_EQ(bytesOf("b.json"), isA ? "[2]" : "[3]");
        EXPECT_EQ(others(), support::Strings());
    }
}

TEST_F(StoreTest, TheAnalyticsFileStaysSmallAndHoldsNoKeyOrSecret) {
    const DesktopSystem system;
    AnalyticsFile analytics(folder.path() / "events", system);
    // Both values begin with "the-", so one search for that prefix covers the key and the secret.
    analytics.start("the-key", "the-secret");
    analytics.design("first", 3);
    EXPECT_THAT(*bytesOf("events"), testing::EndsWith("\"type\":\"design\",\"id\":\"first\",\"value\":3}\n"));
    EXPECT_THAT(*bytesOf("events"), testing::Not(testing::HasSubstr("the-")));

    // A hundred events of 10,000 letters make about a million bytes. The cap applies to the
    // current file and to the older one beside it, each on its own.
    for (int event = 0; event < 100; ++event) {
        analytics.error("Critical", std::string(10'000, 'x'));
    }
    EXPECT_LE(bytesOf("events")->size(), AnalyticsFile::sizeCap);
    EXPECT_LE(bytesOf("events.1")->size(), AnalyticsFile::sizeCap);
}

TEST_F(StoreTest, KeepsAHandfulOfSetAsideCopiesAndNeverOverwritesOne) {
    // Two rounds more than the number of copies kept, so the two oldest must drop out. The load
    // alone sets the file aside, and the next put finds the name free.
    for (int round = 1; round <= JsonStore::keptCopies + 2; ++round) {
        put("file.json", fmt::format("bad {}", round));
        EXPECT_EQ(store.load("file.json", Shape::record), std::nullopt);
    }
    const int newest = JsonStore::keptCopies + 2;
    EXPECT_EQ(bytesOf("file.json.bad"), fmt::format("bad {}", newest));
    // Each older copy is one number further on. With N copies kept there are N + 2 rounds: the
    // plain name holds round N + 2, number 1 holds N + 1, and the last, N - 1, holds round 3.
    for (int age = 1; age < JsonStore::keptCopies; ++age) {
        EXPECT_EQ(bytesOf(fmt::format("file.json.bad.{}", age).c_str()), fmt::format("bad {}", newest - age));
    }
    EXPECT_EQ(others().size(), JsonStore::keptCopies);
}

TEST_F(StoreTest, ReplacesBytesThatAreNotUtf8AndKeepsTheOriginal) {
    // A lone byte, a cut sequence, an overlong form, a surrogate and a code point beyond U+10FFFF.
    for (const std::string bad : {"\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        // The bad bytes stand in a key and in a text, there right after the valid three bytes of
        // one Korean letter, which must survive.
        const std::string bytes = "{\"coin\":5,\"k" + bad + "\":\"\xea\xb8\x80" + bad + "\"}";
        put("file.json", bytes);
        const std::optional<Value> loaded = store.load("file.json", Shape::record);
        ASSERT_TRUE(loaded) << testing::PrintToString(bad);
        EXPECT_EQ((*loaded)["coin"], 5);
        // Looks no further than the first U+FFFD, so it holds whether a bad sequence becomes one
        // replacement character or several.
        EXPECT_THAT(toJson(*loaded), testing::HasSubstr("\"\xea\xb8\x80\xef\xbf\xbd"));
        EXPECT_EQ(bytesOf("file.json.bad"), bytes);
        // Nothing has been saved yet, so the file keeps its own bytes. Unlike a file that cannot
        // be parsed, it is copied aside and not moved.
        EXPECT_EQ(bytesOf("file.json"), bytes);
    }
    EXPECT_THAT(lines, testing::Each(testing::HasSubstr("not UTF-8")));
}

TEST_F(StoreTest, LeavesAloneWhatIsNotARegularFileAndSetsAsideWhatIsTooLarge) {
    const fs::path file = folder.path() / "file.json";
    const fs::path outside = sibling.path() / "outside";
    // Turns a maker of something outside into one that also links file.json to it, and links
    // nothing if the first part failed. The maker is captured by copy because the parameter is
    // gone once this lambda has returned.
    const auto linked = [&](const std::function<bool()>& make) {
        return [&, make] { return make() && (fs::create_symlink(outside, file), true); };
    };
    // Each maker tells whether it could make its thing; devices need root, and their cases are
    // skipped elsewhere. Opening a pipe that has no writer would wait without end, and a device of
    // endless zeros has no last byte to read up to.
    const std::vector<std::function<bool()>> hostile{
        [&] { return mkfifo(file.c_str(), 0644) == 0; },
        [&] { return fs::create_directory(file); },
        [&] { return makeDevice(file); },
        linked([&] { return mkfifo(outside.c_str(), 0644) == 0; }),
        linked([&] { return fs::create_directory(outside); }),
        linked([&] { return makeDevice(outside); }),
    };
    std::size_t made = 0;
    for (const auto& make : hostile) {
        // Built before the thing is made, so that load and save are the first to meet it.
        JsonStore fresh(folder.path(), log());
        if (!make()) {
            continue;
        }
        // Counts the cases that really ran, since each must log exactly one line although the file
        // is both loaded and saved.
        ++made;
        const support::Strings before = snapshot(folder.path());
        const support::Strings beforeOutside = snapshot(sibling.path());
        EXPECT_EQ(fresh.load("file.json", Shape::record), std::nullopt);
        fresh.save("file.json", json("{}"));
        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(snapshot(sibling.path()), beforeOutside);
        // Removes a link itself and not what it leads to, so the thing outside is removed
        // separately. Where there is none, that call does nothing.
        fs::remove(file);
        fs::remove(outside);
    }
    // Another file that is not regular is not written either.
    mkfifo((folder.path() / "other.json").c_str(), 0644);
    store.save("other.json", json("{}"));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "other.json"));
    // One line for each case made above and one for other.json; the lines are not cleared in
    // between.
    EXPECT_EQ(lines.size(), made + 1);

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
    // The link leads to nothing yet, so the first save creates the target and the second one
    // replaces it.
    store.save("file.json", json("[1]"));
    store.save("file.json", json("[2]"));
    // A rename onto the link's own name would have put a plain file in its place and cut the
    // folder off from the target.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "file.json"));
    EXPECT_EQ(readWhole(target), "[2]");
    EXPECT_EQ(store.load("file.json", Shape::array), json("[2]"));

    // And through a link to a link.
    replaceWhole(elsewhere.path() / "chained.json", "[1]", Durability::cached);
    fs::create_symlink(elsewhere.path() / "chained.json", elsewhere.path() / "hop");
    fs::create_symlink(elsewhere.path() / "hop", folder.path() / "chained.json");
    EXPECT_EQ(store.load("chained.json", Shape::array), json("[1]"));
    store.save("chained.json", json("[3]"));
    // The new bytes have to land at the end of the chain; stopping at the first link would replace
    // the hop with a file.
    EXPECT_TRUE(fs::is_symlink(elsewhere.path() / "hop"));
    EXPECT_EQ(readWhole(elsewhere.path() / "chained.json"), "[3]");

    // On a first start, a folder that a link leads to is made by the first save.
    clear();
    fs::create_symlink(elsewhere.path() / "later/other.json", folder.path() / "other.json");
    {
        JsonStore first(folder.path(), log());
        EXPECT_EQ(first.load("other.json", Shape::array), std::nullopt);
        first.save("other.json", json("[3]"));
    }
    EXPECT_EQ(readWhole(elsewhere.path() / "later/other.json"), "[3]");
}

TEST_F(StoreTest, TheCommitRecordIsNeverFollowedNorOpenedAndWhatStandsThereNeverBlocksASave) {
    const fs::path record = folder.path() / JsonStore::commitRecord;
    const auto linkTo = [&](const char* name) { fs::create_symlink(sibling.path() / name, record); };
    // Four links and then four things at the record's own name. A maker returns false where the
    // system does not let it make its thing. The folder that holds a file has to stay last,
    // because the check at the end knows it by its position.
    const std::vector<std::function<bool()>> strays{
        [&] { return linkTo("made-by-link"), true; },
        [&] { return replaceWhole(sibling.path() / "kept", "kept", Durability::cached), linkTo("kept"), true; },
        [&] { return mkfifo((sibling.path() / "pipe").c_str(), 0644) == 0 && (linkTo("pipe"), true); },
        [&] { return makeDevice(sibling.path() / "device") && (linkTo("device"), true); },
        [&] { return mkfifo(record.c_str(), 0644) == 0; },
        [&] { return makeDevice(record); },
        [&] { return fs::create_directory(record); },
        [&] { return replaceWhole(record / "kept", "kept", Durability::cached), true; },
    };
    for (std::size_t stray = 0; stray < strays.size(); ++stray) {
        SCOPED_TRACE(fmt::format("case {}", stray));
        clear();
        // clear() empties only the main folder, so what the last case left in the sibling is
        // removed here.
        fs::remove_all(sibling.path());
        fs::create_directory(sibling.path());
        // Made while the game runs, so that a save meets it.
        JsonStore running(folder.path(), log());
        if (!strays[stray]()) {
            continue;
        }
        // Taken after the stray is made, so it includes what the stray itself put outside.
        const support::Strings outside = snapshot(sibling.path());
        // The first unit meets the stray; the second shows that saving goes on normally after it.
        savePair(running, 1, 2);
        savePair(running, 3, 4);
        const JsonStore restarted(folder.path(), log());
        EXPECT_EQ(bytesOf("a.json"), "[3]");
        EXPECT_EQ(bytesOf("b.json"), "[4]");
        EXPECT_EQ(snapshot(sibling.path()), outside);
        // A folder that held something, the last case, is kept under another name.
        const bool heldSomething = stray + 1 == strays.size();
        EXPECT_EQ(readWhole(folder.path() / "saving.commit.bad/kept"),
                  heldSomething ? std::optional("kept") : std::nullopt);
    }
}

/// A record with one good entry and one that names what this store could not have written.
TEST_F(StoreTest, ARecordThatNamesAnythingButTheStoresOwnFilesIsDroppedWhole) {
    const fs::path documents = folder.path() / "documents";
    const fs::path victim = sibling.path() / "victim.json";
    const std::string sideways = fmt::format("../{}/victim.json", sibling.path().filename().string());
    // The doubled braces are literal ones to fmt, and {0} fills both file and target. For c.json
    // it gives {"file":"c.json","target":"c.json","temporary":"c.json.1-1.tmp"}.
    const auto entry = [](const std::string& file, const std::string& temporary) {
        return fmt::format(R"({{"file":"{0}","target":"{0}","temporary":"{1}"}})", file, temporary);
    };
    // An absolute path, a name that climbs with "..", a temporary that is really another save, and
    // a temporary whose name has the right form but which is a link. Each is paired with a good
    // entry for c.json.
    const std::vector<std::string> hostile{
        entry(victim.string(), victim.string() + ".1-1.tmp"),
        entry(sideways, sideways + ".1-1.tmp"),
        entry("a.json", "b.json"),
        entry("a.json", "a.json.3-3.tmp"),
    };
    for (const std::string& named : hostile) {
        SCOPED_TRACE(named);
        clear();
        put("documents/a.json", "[1]");
        put("documents/b.json", "[9]");
        put("documents/c.json", "[1]");
        // The good entry could be carried out, as its temporary file is there. c.json must still
        // keep "[1]", which shows that one bad entry drops the whole record.
        put("documents/c.json.1-1.tmp", "[2]");
        replaceWhole(victim, "victim", Durability::cached);
        // Gives the entry with the absolute path a temporary file that exists, so that it is not
        // passed over merely because its source is absent.
        replaceWhole(sibling.path() / "victim.json.1-1.tmp", "planted", Durability::cached);
        fs::create_symlink(victim, documents / "a.json.3-3.tmp");
        put("documents/saving.commit", "[" + entry("c.json", "c.json.1-1.tmp") + "," + named + "]");
        const support::Strings outside = snapshot(sibling.path());
        lines.clear();

        // Starting the store is all that it takes to act on the record; nothing is loaded or saved
        // here.
        const JsonStore started(documents, log());
        for (const auto& [file, bytes] : {std::pair{"a.json", "[1]"}, {"b.json", "[9]"}, {"c.json", "[1]"}}) {
            EXPECT_EQ(readWhole(documents / file), bytes);
        }
        EXPECT_EQ(snapshot(sibling.path()), outside);
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("damaged")));
        EXPECT_FALSE(fs::exists(documents / JsonStore::commitRecord));
    }
}

TEST_F(StoreTest, BesideALinkedSaveOnlyTheStoresOwnTemporaryFilesAreRemoved) {
    const fs::path target = sibling.path() / "notes.json";
    replaceWhole(target, "[1]", Durability::cached);
    fs::create_symlink(target, folder.path() / "file.json");
    // The record and the copies are never followed.
    fs::create_symlink(sibling.path() / "other.json", folder.path() / JsonStore::commitRecord);
    // other.json is reached only through the record and a copy's name, so the file beside it stays
    // although its name has the form of a temporary one.
    fs::create_symlink(sibling.path() / "other.json", folder.path() / "file.json.bad");
    // Two of these must go: notes.json.2-3.tmp and notes.json.bad.4-5.tmp, which have two numbers
    // joined by a dash right before .tmp. Each file holds its own name as its bytes, so the
    // snapshot shows that the others were not changed.
    for (const char* name :
         {"notes.json.draft.tmp", "notes.json.tmp", "notes.json.1.tmp", "notes.json.my-draft.tmp",
          "notes.json.draft-2.tmp", "other.json.1-1.tmp", "notes.json.2-3.tmp", "notes.json.bad.4-5.tmp"}) {
        replaceWhole(sibling.path() / name, name, Durability::cached);
    }
    // Only a file is ever the store's own, whatever its name.
    fs::create_directory(sibling.path() / "notes.json.6-7.tmp");
    const JsonStore started(folder.path(), log());
    // A line is name, kind and bytes. Kind 1 is a regular file and 2 a folder, which has no bytes,
    // hence the blank at the end of its line.
    EXPECT_EQ(snapshot(sibling.path()),
              (support::Strings{"notes.json 1 [1]", "notes.json.1.tmp 1 notes.json.1.tmp", "notes.json.6-7.tmp 2 ",
                                "notes.json.draft-2.tmp 1 notes.json.draft-2.tmp",
                                "notes.json.draft.tmp 1 notes.json.draft.tmp",
                                "notes.json.my-draft.tmp 1 notes.json.my-draft.tmp", "notes.json.tmp 1 notes.json.tmp",
                                "other.json.1-1.tmp 1 other.json.1-1.tmp"}));
}

/// A second writer in the same folder saves the same file while the first is between its write and its rename.
TEST_F(StoreTest, TwoWritersNeverShareATemporaryFile) {
    // Static, because the fault point below captures nothing and could not reach a local variable.
    static JsonStore* second = nullptr;
    JsonStore other(folder.path(), log());
    second = &other;
    setFaultPoint([](Step step) {
        if (step == Step::rename && second) {
            // The pointer is cleared before the inner save starts, since that save reaches the
            // rename step too and would otherwise call itself again.
            std::exchange(second, nullptr)->save("file.json", json("[2]"));
        }
        return 0;
    });
    // The other store writes and renames "[2]" while "[1]" waits for its rename, so "[1]" ends on
    // top. With a shared temporary file, the inner rename would take it away and the outer one
    // would fail and log a line.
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
    // Saves each file twice within the unit, so the later value must win: a lone "[2]" on the disk
    // would be a state that the unit never meant to store.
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
    // Each round kills the writer one step later. The loop ends when a writer gets through all its
    // steps and exits with 0.
    for (int point = 1;; ++point) {
        // Puts the old values back, whatever the last round left behind.
        saveAll(store, 1);
        // A separate process can die in the middle of a save as a killed game would, while the
        // parent lives on to look at the folder.
        const pid_t child = fork();
        if (child == 0) {
            pointsLeft = point;
            setFaultPoint([](Step /*step*/) {
                if (--pointsLeft == 0) {
                    // _exit runs no destructors, so nothing is tidied up after the kill, and the
                    // temporary folders that the parent still needs are not removed by the child.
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
        // The start must finish or discard the cut unit, so it comes before the contents are read.
        const JsonStore restarted(folder.path(), log());
        EXPECT_THAT(contents(), testing::AnyOf(before, after)) << "killed at point " << point;
        EXPECT_EQ(others(), support::Strings()) << "killed at point " << point;
        // b.save is the one entry allowed there: a temporary file of the linked save must not be
        // left in the other folder either.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1) << "killed at point " << point;
        seen.insert(contents());
        if (WEXITSTATUS(status) == 0) {
            // Three files and the record take at least a write and a rename each, which is 8
            // steps, so the ninth writer is the first that could finish.
            EXPECT_GE(point, 9);
            break;
        }
    }
    // Both outcomes have to occur; otherwise the kills would have missed one side of the point at
    // which the unit takes effect.
    EXPECT_EQ(seen, (std::set{before, after}));
}

} // namespace

namespace {

using namespace storetest;
using testing::HasSubstr;

/// Were each save written through its own name, the last would win, and the other's record would be lost.
TEST_F(StoreTest, AFileThatTwoSavesLeadToIsLeftAloneByTheOneThatLinksToIt) {
    const fs::path shared = sibling.path() / "shared.json";
    struct Sharing {
        const char* what;
        std::function<void()> make;
        // The files that the store must neither read nor write. Where one file links to the other,
        // the plain file stays in use.
        support::Strings leftAlone;
    };
    const std::vector<Sharing> sharings{
        {"one links to the other",
         [&] {
             put("a.json", "[1]");
             fs::create_symlink("a.json", folder.path() / "b.json");
         },
         {"b.json"}},
        {"both link to one file elsewhere",
         [&] {
             replaceWhole(shared, "[1]", Durability::cached);
             fs::create_symlink(shared, folder.path() / "a.json");
             fs::create_symlink(shared, folder.path() / "b.json");
         },
         {"a.json", "b.json"}},
    };
    // The game saves a file that it has not read, as it does the one of its sends.
    for (const bool isRead : {true, false}) {
        for (const Sharing& sharing : sharings) {
            SCOPED_TRACE(fmt::format("{}, {}", sharing.what, isRead ? "read first" : "saved unread"));
            clear();
            // The shared file lies in the sibling folder, which clear() does not touch.
            fs::remove(shared);
            sharing.make();
            const support::Strings before = snapshot(folder.path());
            lines.clear();
            {
                JsonStore running(folder.path(), log());
                // In the unread rounds the list is empty, so a save is the first thing to find out
                // that the file is shared.
                for (const std::string& file : isRead ? support::Strings{"a.json", "b.json"} : support::Strings{}) {
                    const bool isLeftAlone = std::ranges::find(sharing.leftAlone, file) != sharing.leftAlone.end();
                    EXPECT_EQ(running.load(file, Shape::array), isLeftAlone ? std::nullopt : std::optional(json("[1]")))
                        << file;
                }
                running.save("b.json", Value::Array{2});
                savePair(running, 3, 4);
            }
            // One line for each file left alone, although b.json is met by two saves and, in some
            // rounds, by a load as well.
            EXPECT_EQ(lines.size(), sharing.leftAlone.size());
            EXPECT_THAT(lines, testing::Each(HasSubstr("is not a regular file, and is left alone")));
            // With one file left alone, a.json is a plain file and takes the pair's "[3]". With
            // two, it is read through its link and still shows the shared "[1]".
            EXPECT_EQ(readWhole(folder.path() / "a.json"), sharing.leftAlone.size() == 1 ? "[3]" : "[1]");
            EXPECT_EQ(readWhole(shared), sharing.leftAlone.size() == 1 ? std::nullopt : std::optional("[1]"));
            EXPECT_TRUE(fs::is_symlink(folder.path() / "b.json"));
            if (sharing.leftAlone.size() == 2) {
                EXPECT_EQ(snapshot(folder.path()), before);
            }
        }
    }
}

/// Another copy of the game that finds a new folder at the path locks that one, while this one goes on in its own.
TEST_F(StoreTest, TheStoreWritesInTheVeryFolderThatIsLocked) {
    const fs::path documents = sibling.path() / "documents";
    // The folder does not exist before this, and the rename below relies on the lock having made
    // it. Declared before the store, the lock is also released after the store is gone.
    const FolderLock lock(documents);
    JsonStore locked(lock.folder(), log());
    // Moves the locked folder away and puts a new one at its old path. A store that went by that
    // path would now write into the new folder.
    fs::rename(documents, sibling.path() / "moved");
    fs::create_directory(documents);
    // Locks the new folder while the first lock is still held, so two copies of the game are at
    // work, each in a folder of its own.
    const FolderLock other(documents);

    locked.save("a.json", Value::Array{1});
    EXPECT_EQ(readWhole(sibling.path() / "moved/a.json"), "[1]");
    EXPECT_FALSE(fs::exists(documents / "a.json"));
}

} // namespace
