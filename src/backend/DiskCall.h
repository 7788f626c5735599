#pragma once

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace backend {

/// Where a test can end the process or make a call fail: opening a saved file and each read of it, looking at an
/// entry by its name or at a file that is open, reading a link, opening a folder, each step that changes what a
/// folder holds, and once a save is over.
enum class Step { open, read, lookUp, lookAt, readLink, openFolder, write, rename, setAside, remove, saved };
/// May return an errno, which the step that follows then fails with without being tried; 0 lets it run.
using FaultPoint = int (*)(Step step);
void setFaultPoint(FaultPoint point);
/// The failure that the installed point asks for, if any.
std::error_code faultPoint(Step step);

/// A call of the file system that failed for a reason that says nothing of the file: the disk, the system's
/// resources or an access right. Whatever was being done is not done; it is never taken for a kind of file.
class DiskFault : public std::runtime_error {
public:
    DiskFault(std::filesystem::path where, std::error_code error);

    /// The entry that the call was made on.
    const std::filesystem::path& where() const { return place; }
    std::error_code error() const { return code; }

private:
    std::filesystem::path place;
    std::error_code code;
};

/// What a call came to that did not fail with a fault.
struct Called {
    long result = -1;        ///< What the call returned, such as a descriptor or a count.
    std::error_code refusal; ///< Why it was not done: nothing at the name, or an error that the caller expects.

    bool isDone() const { return !refusal; }
    bool isAbsent() const { return refusal == std::errc::no_such_file_or_directory; }
};

/// The one place where an errno becomes a verdict. A call that fails with ENOENT finds nothing at its name, and one
/// that fails with an error in `expected` is refused as the caller foresaw; any other error is a `DiskFault`.
Called verdict(long result, int error, const std::filesystem::path& where, std::initializer_list<int> expected);

/// Runs one system call, which returns -1 and sets errno when it fails: after the fault point of `step`, if it has
/// one, and again when a signal cut it short. Returns what `verdict` makes of it.
template <class Call>
Called attempt(std::optional<Step> step, const std::filesystem::path& where, Call&& call,
               std::initializer_list<int> expected = {}) {
    if (step) {
        if (const std::error_code refused = faultPoint(*step)) {
            return verdict(-1, refused.value(), where, expected);
        }
    }
    long result = -1;
    do {
        result = static_cast<long>(call());
    } while (result < 0 && errno == EINTR);
    return verdict(result, result < 0 ? errno : 0, where, expected);
}

/// The same for a call that must be done: nothing at the name is a fault too.
template <class Call> long require(std::optional<Step> step, const std::filesystem::path& where, Call&& call) {
    const Called called = attempt(step, where, std::forward<Call>(call));
    if (!called.isDone()) {
        throw DiskFault(where, called.refusal);
    }
    return called.result;
}

/// Between two tries of `retried`.
void pauseBeforeRetry();

/// Runs `act` and tries it again a few times while it meets a fault of the disk, which may pass in a moment; the
/// last fault goes on to the caller. What `act` does must be the same when it is done twice.
template <class Act> auto retried(Act&& act) -> decltype(act()) {
    constexpr int tries = 3;
    for (int tried = 1;; ++tried) {
        try {
            return act();
        } catch (const DiskFault&) {
            if (tried == tries) {
                throw;
            }
            pauseBeforeRetry();
        }
    }
}

} // namespace backend
