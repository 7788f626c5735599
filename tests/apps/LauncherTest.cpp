#include "backend/Files.h"
#include "drive/TemporaryFolder.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Both programs end before they open a window, with one line and a status other than 0.
void expectRefusal(const std::string& arguments, const std::string& reason) {
    for (const std::string program : {"quorvane", "quorvane-stages"}) {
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

TEST(Launcher, RefusesASecondCopyOnTheSameDocumentsFolder) {
    const drive::TemporaryFolder folder;
    const backend::FolderLock running(folder.path());
    expectRefusal("--documents '" + folder.path().string() + "'", "in use");
}

} // namespace
