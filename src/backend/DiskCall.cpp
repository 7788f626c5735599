#include "backend/DiskCall.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <thread>

namespace backend {

namespace {

FaultPoint installedPoint = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

void setFaultPoint(FaultPoint point) {
    installedPoint = point;
}

std::error_code faultPoint(Step step) {
    const int refusal = installedPoint ? installedPoint(step) : 0;
    return refusal == 0 ? std::error_code() : std::error_code(refusal, std::generic_category());
}

DiskFault::DiskFault(std::filesystem::path where, std::error_code error)
    : std::runtime_error(fmt::format("{}: {}", where.string(), error.message())), place(std::move(where)), code(error) {
}

Called verdict(long result, int error, const std::filesystem::path& where, std::initializer_list<int> expected) {
    if (result >= 0) {
        return {result, {}};
    }
    if (error == ENOENT || std::ranges::find(expected, error) != expected.end()) {
        return {result, {error, std::generic_category()}};
    }
    throw DiskFault(where, {error, std::generic_category()});
}

void pauseBeforeRetry() {
    // A fault of the disk or of the system's resources may pass in a moment; one of access does not, but costs no
    // more than these few tries.
    constexpr std::chrono::milliseconds pause{20};
    std::this_thread::sleep_for(pause);
}

} // namespace backend
