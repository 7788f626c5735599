#include "backend/Files.h"
#include "drive/TemporaryFolder.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using testing::HasSubstr;

/// The programs end before they open a window, with one line and a status other than 0.
void expectRefusal(const std::string& arguments, const std::string& reason,
                   const std::vector<std::string>& programs = {"quorvane", "quorvane-stages"}) {
    for (const std::string& program : programs) {
        const support::Outcome outcome = support::runShell(program + " " + arguments);
        EXPECT_NE(outcome.status, 0) << program << " " << arguments;
        EXPECT_THAT(outcome.errors,
                    testing::AllOf(testing::StartsWith(program + ": "), HasSubstr(reason), testing::EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(Launcher, RefusesAnEmptyOrUnusableDocumentsFolder) {
    const drive::TemporaryFolder folder;
    backend::replaceWhole(folder.path() / "a-file", "", backend::Durability::cached);
    expectRefusal("--documents ''", "empty");
    expectRefusal("--documents '" + (folder.path() / "a-file").string() + "'", "a-file");
}

/// Each file of a folder by name, with its bytes.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = backend::readWhole(entry.path()).value_or("unreadable");
    }
    return files;
}

TEST(Launcher, RefusesASecondCopyOnTheSameDocumentsFolderAndTouchesNothingInIt) {
    const drive::TemporaryFolder folder;
    // A unit that a kill interrupted, which a copy that opened the store before it took the lock would finish.
    const std::map<std::string, std::string> saved{
        {"gamefile.json", R"({"level":3})"},
        {"gamefile.json.1-1.tmp", R"({"level":4})"},
        {"saving.commit", R"([{"file":"gamefile.json","target":"gamefile.json","temporary":"gamefile.json.1-1.tmp"}])"},
    };
    for (const auto& [file, bytes] : saved) {
        backend::replaceWhole(folder.path() / file, bytes, backend::Durability::cached);
    }
    const backend::FolderLock running(folder.path());
    expectRefusal("--documents '" + folder.path().string() + "'", "in use",
                  {"quorvane", "quorvane-stages", "quorvane-drive"});
    EXPECT_EQ(contentsOf(folder.path()), saved);
}

} // namespace
