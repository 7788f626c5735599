#include "StoreFixture.h"
#include "platform/ResourceError.h"
#include "support/Permissions.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/wait.h>

namespace {

using namespace storetest;
using testing::HasSubstr;

/// Ends a child process as it reaches its `point`th rename: the commit record is the first, so the second leaves
/// a recorded unit whose files are all still to be renamed.
void killAtRename(const fs::path& folder, platform::Log& log, int point) {
    static int renamesLeft = 0;
    const pid_t child = fork();
    if (child == 0) {
        renamesLeft = point;
        setFaultPoint([](Step step) {
            if (step == Step::rename && --renamesLeft == 0) {
                _exit(0);
            }
            return 0;
        });
        JsonStore writer(folder, log);
        {
            const platform::TableStore::Change change(writer);
            writer.save("a.json", Value::Array{2});
            writer.save("b.json", Value::Array{2});
        }
        _exit(1);
    }
    waitpid(child, nullptr, 0);
}

/// The line with which a store refuses to go on.
std::string refusal(const std::function<void()>& act) {
    try {
        act();
    } catch (const platform::ResourceError& error) {
        return error.what();
    }
    return "no refusal";
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeverTakenForABadOneAndStopsTheGameBeforeAnySave) {
    for (const Step step : {Step::open, Step::read}) {
        for (const int error : {EIO, EACCES, EMFILE, ENFILE, ENOMEM, EPERM}) {
            SCOPED_TRACE(fmt::format("{} on {}", std::strerror(error), step == Step::open ? "open" : "read"));
            clear();
            put("file.json", R"({"coin":77})");
            put("other.json", "[1]");
            JsonStore started(folder.path(), log());
            failAlways(step, error);
            const std::string line = refusal([&] { started.load("file.json", Shape::record); });
            setFaultPoint(nullptr);
            EXPECT_THAT(line, testing::AllOf(HasSubstr((folder.path() / "file.json").string()),
                                             HasSubstr(std::strerror(error)), testing::Not(HasSubstr("\n"))));
            // The file is this user's own: nobody else is blamed for its mode.
            if (error == EACCES) {
                EXPECT_THAT(line, testing::AllOf(HasSubstr("this user's own"), testing::Not(HasSubstr("belongs to"))));
            }
            // What the game would save as the refusal ends it.
            started.save("other.json", Value::Array{2});
            started.save("file.json", json("{}"));
            EXPECT_EQ(bytesOf("file.json"), R"({"coin":77})");
            EXPECT_EQ(bytesOf("other.json"), "[1]");
            EXPECT_EQ(others(), support::Strings());
            EXPECT_EQ(JsonStore(folder.path(), log()).load("file.json", Shape::record), json(R"({"coin":77})"));
        }
    }
}

TEST_F(StoreTest, AReadThatFailsOnceIsTriedAgain) {
    put("file.json", R"({"coin":77})");
    for (const Step step : {Step::open, Step::read}) {
        failOnce(step, 0, EIO);
        EXPECT_EQ(store.load("file.json", Shape::record), json(R"({"coin":77})"));
        setFaultPoint(nullptr);
    }
    EXPECT_EQ(others(), support::Strings());
}

TEST_F(StoreTest, AStartThatCannotFinishARecordedUnitKeepsItWholeAndStops) {
    /// What becomes of the folder of a linked file of the unit.
    enum class Linked { notLinked, gone, unsearchable };
    struct Fault {
        const char* what;
        Step step;
        int error;
        Linked linked = Linked::notLinked;
    };
    const fs::path linked = sibling.path() / "linked";
    for (const Fault& fault :
         {Fault{"the first rename is refused", Step::rename, EACCES},
          Fault{"the record cannot be read", Step::read, EIO},
          Fault{"a linked file's folder is gone", Step::saved, 0, Linked::gone},
          Fault{"a linked file's folder cannot be searched", Step::saved, 0, Linked::unsearchable}}) {
        SCOPED_TRACE(fault.what);
        clear();
        fs::remove_all(linked);
        if (fault.linked != Linked::notLinked) {
            fs::create_directory(linked);
            fs::create_symlink(linked / "b.save", folder.path() / "b.json");
        }
        savePair(store, 1, 1);
        killAtRename(folder.path(), log(), 2);
        if (fault.linked == Linked::gone) {
            fs::rename(linked, sibling.path() / "away");
            replaceWhole(linked, "", Durability::cached);
        }
        const support::Strings recorded = snapshot(folder.path());
        ASSERT_EQ(others().size(), fault.linked == Linked::notLinked ? 3 : 2);
        lines.clear();

        if (fault.linked == Linked::unsearchable) {
            fs::permissions(linked, fs::perms::owner_read);
            support::heedPermissions(true);
        }
        failAlways(fault.step, fault.error);
        const std::string line = refusal([&] { const JsonStore started(folder.path(), log()); });
        setFaultPoint(nullptr);
        if (fault.linked == Linked::unsearchable) {
            support::heedPermissions(false);
            fs::permissions(linked, fs::perms::owner_all);
        }
        // The line says that the unit stays for the next start, or, where the record itself cannot be read, that
        // nothing is saved.
        EXPECT_THAT(line, testing::AllOf(HasSubstr(JsonStore::commitRecord),
                                         testing::AnyOf(HasSubstr("left as it is for the next start"),
                                                        HasSubstr("nothing is saved")),
                                         testing::Not(HasSubstr("\n"))));
        EXPECT_EQ(snapshot(folder.path()), recorded);
        EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("finished"))));

        if (fault.linked == Linked::gone) {
            fs::remove(linked);
            fs::rename(sibling.path() / "away", linked);
        }
        const JsonStore restarted(folder.path(), log());
        EXPECT_EQ(bytesOf("a.json"), "[2]");
        EXPECT_EQ(bytesOf("b.json"), "[2]");
        EXPECT_EQ(others(), support::Strings());
        EXPECT_THAT(lines, testing::Contains(HasSubstr("finished")));
    }
}

/// The renames of the record go through and the record goes; then a leftover cannot be removed, on every try.
TEST_F(StoreTest, AStartThatFinishedARecordedUnitBeforeAFaultNeverSaysThatTheUnitIsLeft) {
    savePair(store, 1, 1);
    killAtRename(folder.path(), log(), 2);
    put("c.json.1-1.tmp", "[9]");
    static int removes = 0;
    removes = 0;
    setFaultPoint([](Step step) { return step == Step::remove && ++removes > 1 ? EIO : 0; });
    const std::string line = refusal([&] { const JsonStore started(folder.path(), log()); });
    setFaultPoint(nullptr);
    EXPECT_THAT(line, testing::AllOf(HasSubstr((folder.path() / "c.json.1-1.tmp").string()),
                                     HasSubstr("nothing is saved"), testing::Not(HasSubstr("records"))));
    EXPECT_FALSE(fs::exists(folder.path() / JsonStore::commitRecord));
    EXPECT_EQ(bytesOf("a.json"), "[2]");
    EXPECT_EQ(bytesOf("b.json"), "[2]");
}

TEST_F(StoreTest, AUnitWithALinkedFileWhoseFolderIsBrieflyGoneIsHeldWhole) {
    const fs::path linked = sibling.path() / "linked";
    // Moved away and nothing in its place, as a folder being synced or a mount gone leaves it; or a file there.
    for (const bool isReplaced : {false, true}) {
        SCOPED_TRACE(isReplaced ? "replaced" : "moved away");
        clear();
        fs::remove_all(linked);
        put("a.json", "[1]");
        replaceWhole(linked / "b.save", "[1]", Durability::cached);
        fs::create_symlink(linked / "b.save", folder.path() / "b.json");
        {
            JsonStore running(folder.path(), log());
            ASSERT_EQ(running.load("b.json", Shape::array), json("[1]"));
            fs::rename(linked, sibling.path() / "away");
            if (isReplaced) {
                replaceWhole(linked, "", Durability::cached);
            }
            savePair(running, 2, 2);
            EXPECT_EQ(bytesOf("a.json"), "[1]");
            EXPECT_FALSE(fs::is_directory(linked)) << "a new folder would part the file from the player's others";
            EXPECT_EQ(JsonStore(folder.path(), log()).load("a.json", Shape::array), json("[1]"));

            fs::remove(linked);
            fs::rename(sibling.path() / "away", linked);
            running.save("a.json", Value::Array{3});
            EXPECT_EQ(bytesOf("a.json"), "[3]");
            EXPECT_EQ(bytesOf("b.json"), "[2]");
        }
        const JsonStore restarted(folder.path(), log());
        EXPECT_EQ(bytesOf("a.json"), "[3]");
        EXPECT_EQ(bytesOf("b.json"), "[2]");
        EXPECT_EQ(snapshot(linked), support::Strings{"b.save 1 [2]"});
    }
}

/// A fault of access, not of content: the game would start over, and its first saves would go over the player's.
TEST_F(StoreTest, ALinkedFileWhoseFolderCannotBeReachedAtTheStartStopsTheGameBeforeAnySave) {
    const fs::path linked = sibling.path() / "linked";
    const fs::path away = sibling.path() / "away";
    struct Block {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const std::vector<Block> blocks{
        {"its folder is not there, as a drive that is not mounted", [&] { fs::rename(linked, away); },
         [&] { fs::rename(away, linked); }},
        {"a file stands in its folder's place",
         [&] {
             fs::rename(linked, away);
             replaceWhole(linked, "", Durability::cached);
         },
         [&] {
             fs::remove(linked);
             fs::rename(away, linked);
         }},
        {"its folder cannot be searched",
         [&] {
             fs::permissions(linked, fs::perms::owner_read);
             support::heedPermissions(true);
         },
         [&] {
             support::heedPermissions(false);
             fs::permissions(linked, fs::perms::owner_all);
         }},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.what);
        clear();
        fs::remove_all(linked);
        put("a.json", "[1]");
        replaceWhole(linked / "b.save", "[1]", Durability::cached);
        fs::create_symlink(linked / "b.save", folder.path() / "b.json");
        block.make();
        const bool wasFolder = fs::is_directory(linked);
        std::optional<JsonStore> started;
        const std::string line = refusal([&] {
            started.emplace(folder.path(), log());
            started->load("a.json", Shape::array);
            started->load("b.json", Shape::array);
        });
        // What the game would save as the refusal ends it, and what one would that saves before it reads.
        if (started) {
            savePair(*started, 2, 2);
        }
        JsonStore unread(folder.path(), log());
        savePair(unread, 2, 2);
        // No folder is made in the place of one that is not there.
        EXPECT_EQ(fs::is_directory(linked), wasFolder);
        block.undo();
        EXPECT_THAT(line,
                    testing::AllOf(HasSubstr((folder.path() / "b.json").string()), testing::Not(HasSubstr("\n"))));
        EXPECT_EQ(bytesOf("a.json"), "[1]");
        EXPECT_EQ(JsonStore(folder.path(), log()).load("b.json", Shape::array), json("[1]"));
    }
}

TEST_F(StoreTest, RemovesAndReplacesNothingButItsOwnFiles) {
    const fs::path victim = sibling.path() / "victim.txt";
    const support::Files mine{{"photo.jpg.1-2.tmp", "photo"}, {"notes.txt", "notes"}, {"notes.txt.5-6.tmp", "planted"},
                              {"kept.json.bad", "[5]"},       {"a.json", "[1]"},      {"a.json.7-7.tmp", "[2]"}};
    for (const auto& [name, bytes] : mine) {
        put(name.c_str(), bytes);
    }
    replaceWhole(victim, "victim", Durability::cached);
    replaceWhole(sibling.path() / "victim.txt.3-4.tmp", "victim's draft", Durability::cached);
    replaceWhole(sibling.path() / "other.json.8-9.tmp", "other's draft", Durability::cached);
    fs::create_symlink(victim, folder.path() / "notes");
    // Saves that lead to names of the store's own.
    fs::create_symlink("kept.json.bad", folder.path() / "copy.json");
    fs::create_symlink(sibling.path() / "other.json.8-9.tmp", folder.path() / "temporary.json");
    fs::create_symlink(JsonStore::commitRecord, folder.path() / "record.json");
    put("saving.commit", R"([{"file":"a.json","temporary":"a.json.7-7.tmp"},)"
                         R"({"file":"notes.txt","temporary":"notes.txt.5-6.tmp"}])");
    const support::Strings outside = snapshot(sibling.path());

    // The second start saves without reading first, as the game does a file that it has not read.
    for (const bool isRead : {true, false}) {
        JsonStore started(folder.path(), log());
        for (const char* save : {"copy.json", "temporary.json", "record.json"}) {
            if (isRead) {
                EXPECT_EQ(started.load(save, Shape::array), std::nullopt) << save;
            }
            started.save(save, Value::Array{9});
        }
        savePair(started, 3, 3);
    }
    for (const auto& [name, bytes] : mine) {
        const std::optional<std::string> expected = name == "a.json"           ? "[3]"
                                                    : name == "a.json.7-7.tmp" ? std::nullopt
                                                                               : std::optional(bytes);
        EXPECT_EQ(bytesOf(name.c_str()), expected) << name;
    }
    EXPECT_EQ(snapshot(sibling.path()), outside);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("damaged")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("copy.json is not a regular file")));
}

TEST_F(StoreTest, SomethingElseAtTheNextTemporaryNameIsPassedOver) {
    // Learns the name that the next temporary file would take.
    static std::string seen;
    static const Folder* watched = nullptr;
    const auto watchedFolder = std::make_shared<const Folder>(folder.path());
    watched = watchedFolder.get();
    setFaultPoint([](Step step) {
        for (const std::string& name : watched->names()) {
            if (step == Step::rename && name.ends_with(".tmp")) {
                seen = name;
            }
        }
        return 0;
    });
    store.save("file.json", Value::Array{1});
    setFaultPoint(nullptr);
    const std::size_t dash = seen.rfind('-');
    const int last = std::stoi(seen.substr(dash + 1));
    const auto at = [&](int later) {
        return folder.path() / fmt::format("{}-{}.tmp", seen.substr(0, dash), last + later);
    };
    for (int later = 1; later <= 4; ++later) {
        if (later % 2 == 1) {
            fs::create_directory(at(later));
        } else {
            mkfifo(at(later).c_str(), 0644);
        }
    }
    const support::Strings strays = snapshot(folder.path());
    store.save("file.json", Value::Array{2});
    EXPECT_EQ(bytesOf("file.json"), "[2]");
    EXPECT_EQ(lines, support::Strings());
    fs::remove(folder.path() / "file.json");
    put("file.json", "[1]");
    EXPECT_EQ(snapshot(folder.path()), strays);
}

TEST_F(StoreTest, ARelativeLinkIsFollowedFromItsOwnFolderWhereverThatHasMoved) {
    put("sub/save.json", "[1]");
    fs::create_symlink("sub/save.json", folder.path() / "file.json");
    const drive::TemporaryFolder moved;
    ASSERT_EQ(store.load("file.json", Shape::array), json("[1]"));
    fs::rename(folder.path(), moved.path() / "documents");
    put("sub/save.json", "[9]");

    store.save("file.json", Value::Array{2});
    EXPECT_EQ(readWhole(moved.path() / "documents/sub/save.json"), "[2]");
    EXPECT_EQ(bytesOf("sub/save.json"), "[9]");
}

} // namespace

/// A unit of two files, one of them linked into another folder, meets a failed call of each kind at each phase: as
/// the store opens, as it reads, as it saves, and as it finishes a unit that a kill left. A call that fails once is
/// tried again or fails only what it was part of; one that always fails stops the game or holds the unit. Never is a
/// failed call taken for a kind of file, nor a unit kept by halves.
TEST_F(StoreTest, EveryCallThatFailsIsAFaultOfTheDiskAndNeverAVerdictOnTheFile) {
    enum class Phase { opening, reading, saving, finishing };
    const fs::path linked = sibling.path() / "linked";
    const auto pair = [&] { return std::pair{bytesOf("a.json"), bytesOf("b.json")}; };
    const auto isWhole = [&](int value) {
        const std::string bytes = fmt::format("[{}]", value);
        return pair() == std::pair{std::optional(bytes), std::optional(bytes)};
    };
    std::set<Step> seen;
    for (const Phase phase : {Phase::opening, Phase::reading, Phase::saving, Phase::finishing}) {
        for (const Step step : {Step::open, Step::read, Step::lookUp, Step::lookAt, Step::readLink, Step::openFolder,
                                Step::write, Step::rename, Step::remove}) {
            for (const int error : {EIO, EACCES}) {
                // Once at each place where the step is reached, in turn, until there is none left; then always.
                bool isOnce = true;
                for (int nth = 1;; ++nth) {
                    SCOPED_TRACE(fmt::format("phase {}, step {}, {}, {}", static_cast<int>(phase),
                                             static_cast<int>(step), std::strerror(error),
                                             isOnce ? fmt::format("at its {}th place", nth) : "always"));
                    clear();
                    fs::remove_all(linked);
                    fs::create_directory(linked);
                    fs::create_symlink(linked / "b.save", folder.path() / "b.json");
                    savePair(store, 1, 1);
                    if (phase == Phase::finishing) {
                        killAtRename(folder.path(), log(), 2);
                    }
                    const support::Strings before = snapshot(folder.path());
                    const support::Strings beforeOutside = snapshot(sibling.path());
                    lines.clear();

                    // The fault is there for its phase alone, and while saving for the last try at the end too.
                    const auto during = [&](Phase part, const std::function<void()>& act) {
                        if (phase == part) {
                            failAt(step, error, isOnce ? nth : 0);
                        }
                        act();
                        if (phase == part && part != Phase::saving) {
                            setFaultPoint(nullptr);
                        }
                    };
                    std::optional<JsonStore> started;
                    const auto startAndRead = [&] {
                        during(phase == Phase::finishing ? Phase::finishing : Phase::opening,
                               [&] { started.emplace(folder.path(), log()); });
                        during(Phase::reading, [&] {
                            const std::optional<Value> a = started->load("a.json", Shape::array);
                            EXPECT_EQ(started->load("b.json", Shape::array), a);
                        });
                        during(Phase::saving, [&] { savePair(*started, 2, 2); });
                    };
                    const std::string line = refusal(startAndRead);
                    const bool isMet = reached >= (isOnce ? nth : 1);
                    if (phase != Phase::saving || !isMet) {
                        setFaultPoint(nullptr);
                    }
                    if (!isMet && isOnce) {
                        isOnce = false;
                        continue;
                    }
                    if (!isMet) {
                        break;
                    }
                    seen.insert(step);
                    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("regular"))));
                    EXPECT_THAT(line, testing::Not(HasSubstr("\n")));
                    // At every moment the two files agree, whatever became of the save, or a record names what is
                    // left to rename, as the next start would.
                    const bool isRecorded = fs::exists(folder.path() / JsonStore::commitRecord);
                    EXPECT_TRUE(pair().first == pair().second || isRecorded);
                    const bool isRefused = line != "no refusal";
                    if (phase == Phase::saving) {
                        EXPECT_FALSE(isRefused) << line;
                        EXPECT_TRUE(isWhole(1) || isWhole(2) || isRecorded);
                        // The last try as the game ends saves the held unit, or says that it is lost.
                        const bool wasSaved = isWhole(2);
                        EXPECT_EQ(started->finalSave().has_value(), !isOnce && !wasSaved);
                        EXPECT_EQ(isWhole(2), isOnce || wasSaved);
                        setFaultPoint(nullptr);
                    } else if (isOnce || (phase == Phase::opening && !isRefused)) {
                        // Opening looks at other saves' links only to clear their temporary files, which can wait.
                        EXPECT_FALSE(isRefused) << line;
                        EXPECT_TRUE(isWhole(2));
                    } else {
                        EXPECT_TRUE(isRefused);
                        EXPECT_THAT(line, HasSubstr(folder.path().string()));
                        EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("finished"))));
                        // A refused start leaves every file as it was, but for renames of a recorded unit.
                        if (phase == Phase::finishing) {
                            EXPECT_TRUE(fs::exists(folder.path() / JsonStore::commitRecord));
                        } else {
                            EXPECT_EQ(snapshot(folder.path()), before);
                            EXPECT_EQ(snapshot(sibling.path()), beforeOutside);
                        }
                    }
                    started.reset();

                    // With the fault gone, the next start finds the last unit that was saved, or finishes it.
                    JsonStore restarted(folder.path(), log());
                    savePair(restarted, 3, 3);
                    EXPECT_TRUE(isWhole(3));
                    EXPECT_EQ(others(), support::Strings());
                    if (!isOnce) {
                        break;
                    }
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), 9);
}

namespace {

using namespace storetest;
using testing::HasSubstr;

/// A refusal of access says whose the file or folder is, and blames nobody else for the mode of the user's own.
TEST_F(StoreTest, ARefusalOfAccessSaysWhoseTheFileOrFolderIs) {
    const fs::path linked = sibling.path() / "linked";
    const uid_t self = geteuid();
    constexpr uid_t other = 4321;
    struct Refusal {
        const char* what;
        fs::path entry;
        uid_t owner;
        fs::perms mode;
        const char* says;
    };
    const std::vector<Refusal> refusals{
        {"the user's own file of mode 000", folder.path() / "a.json", self, fs::perms::none, "this user's own"},
        {"another user's file", folder.path() / "a.json", other, fs::perms(0600), "belongs to"},
        {"another user's folder that a save leads into", linked, other, fs::perms(0700), "belongs to"},
    };
    for (const Refusal& denial : refusals) {
        SCOPED_TRACE(denial.what);
        clear();
        fs::remove_all(linked);
        put("a.json", "[1]");
        replaceWhole(linked / "b.save", "[1]", Durability::cached);
        fs::create_symlink(linked / "b.save", folder.path() / "b.json");
        if (chown(denial.entry.c_str(), denial.owner, denial.owner) != 0) {
            continue; // Only root gives an entry away.
        }
        fs::permissions(denial.entry, denial.mode);
        support::heedPermissions(true);
        const std::string line = refusal([&] {
            JsonStore started(folder.path(), log());
            started.load("a.json", Shape::array);
            started.load("b.json", Shape::array);
        });
        support::heedPermissions(false);
        fs::permissions(denial.entry, fs::perms::owner_all);
        EXPECT_THAT(line, testing::AllOf(HasSubstr(denial.entry.string()), HasSubstr(std::strerror(EACCES)),
                                         HasSubstr(denial.says)));
    }

    // The documents folder itself, as the lock meets it.
    const fs::path documents = sibling.path() / "documents";
    fs::create_directory(documents);
    if (chown(documents.c_str(), other, other) == 0) {
        fs::permissions(documents, fs::perms(0700));
        support::heedPermissions(true);
        std::string line;
        try {
            const FolderLock lock(documents);
        } catch (const std::runtime_error& error) {
            line = error.what();
        }
        support::heedPermissions(false);
        EXPECT_THAT(line, testing::AllOf(HasSubstr(documents.string()), HasSubstr("belongs to")));
    }
}

} // namespace
