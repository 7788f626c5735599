#pragma once

#include "backend/Json.h"
#include "backend/JsonStore.h"
#include "support/Play.h"

#include <algorithm>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace storetest {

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

    /// Takes away all that the folder holds, for the next case of a table.
    void clear() const {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            fs::remove_all(entry.path());
        }
    }
    /// Saves two files as one unit.
    static void savePair(JsonStore& into, int a, int b) {
        const platform::TableStore::Change change(into);
        into.save("a.json", Value::Array{a});
        into.save("b.json", Value::Array{b});
    }

    drive::TemporaryFolder folder;
    drive::TemporaryFolder sibling; ///< Outside the documents folder: nothing in it may change.
    support::Strings lines;
    JsonStore store{folder.path(), *this};
};

/// Each entry below a folder, with its kind and, for a file, its bytes. Links are not followed.
inline support::Strings snapshot(const fs::path& root) {
    support::Strings entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = entry.symlink_status();
        entries.push_back(fmt::format("{} {} {}", fs::relative(entry.path(), root).string(),
                                      static_cast<int>(status.type()),
                                      fs::is_regular_file(status) ? readWhole(entry.path()).value_or("?") : ""));
    }
    std::ranges::sort(entries);
    return entries;
}

/// A character device like the one that gives endless zeros, which only root may make; false elsewhere.
inline bool makeDevice(const fs::path& at) {
    constexpr unsigned memoryDevices = 1;
    constexpr unsigned zeros = 5;
    return geteuid() == 0 && mknod(at.c_str(), S_IFCHR | 0666, makedev(memoryDevices, zeros)) == 0;
}

/// Makes the step that comes `after` more steps of a kind fail as the system would with `error`, once.
inline void failOnce(Step step, int after, int error) {
    static Step failing = Step::saved;
    static int passing = 0;
    static int refusal = 0;
    failing = step;
    passing = after;
    refusal = error;
    setFaultPoint([](Step reached) { return reached == failing && passing-- == 0 ? refusal : 0; });
}

/// How many times the step that fails has been reached.
inline int reached = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Makes the steps of one kind fail with one errno: only the `nth` one that is reached, or every one for 0.
inline void failAt(Step step, int error, int nth) {
    static Step failing = Step::saved;
    static int refusal = 0;
    static int only = 0;
    failing = step;
    refusal = error;
    only = nth;
    reached = 0;
    setFaultPoint([](Step at) { return at == failing && (++reached == only || only == 0) ? refusal : 0; });
}

/// Makes every step of a kind fail with `error`.
inline void failAlways(Step step, int error) {
    failAt(step, error, 0);
}

} // namespace storetest
