#include "backend/JsonStore.h"

#include "backend/Json.h"
#include "platform/ResourceError.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace backend {

namespace fs = std::filesystem;
using platform::Value;

namespace {

bool isStray(EntryKind kind) {
    return kind == EntryKind::link || kind == EntryKind::folder || kind == EntryKind::other;
}

/// A user's name, or their number when the system has no name for it.
std::string userName(uid_t user) {
    constexpr std::size_t room = 4096;
    std::array<char, room> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    return ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found
               ? std::string(found->pw_name)
               : fmt::format("user {}", user);
}

/// Why a file cannot be read, and, when it is not this program's to read, whose it is.
std::string readFault(const Place& file, const std::error_code& error) {
    struct stat found {};
    if ((error == std::errc::permission_denied || error == std::errc::operation_not_permitted) &&
        ::fstatat(file.folder->descriptor(), file.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        return fmt::format("{} (it belongs to {}, and this program runs as {})", error.message(),
                           userName(found.st_uid), userName(::geteuid()));
    }
    return error.message();
}

} // namespace

JsonStore::JsonStore(fs::path folder, platform::Log& log, Durability durability)
    : folderPath(std::move(folder)), folder(std::make_shared<const Folder>(folderPath)), log(log),
      durability(durability) {
    // A folder that is not there yet is made by the first save, so that nothing is made before that.
    if (const std::error_code fault = this->folder->fault(); fault && fault != std::errc::no_such_file_or_directory) {
        log.write(fmt::format("cannot open the documents folder {}: {}", folderPath.string(), fault.message()));
    }
    finishUnit();
}

std::optional<Value> JsonStore::load(const std::string& file, Shape shape) {
    using Kind = Reading::Kind;
    // A folder that is not there holds nothing, and a name that leads nowhere neither; a save then finds out
    // whether it can be written.
    const std::error_code folderFault = folder->fault();
    if (folderFault == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    if (folderFault) {
        stop(fmt::format("cannot read {}: the documents folder cannot be opened: {}", (folderPath / file).string(),
                         folderFault.message()));
    }
    std::error_code unreachable;
    const std::optional<Place> target = resolve(folder, file, false, &unreachable);
    if (unreachable && unreachable != std::errc::no_such_file_or_directory) {
        stop(fmt::format("cannot read {}: the folder that it leads to cannot be opened: {}",
                         (folderPath / file).string(), unreachable.message()));
    }
    if (target) {
        reached.insert(file);
    }
    // A link to one of the store's own names would have it read or set aside its own files.
    const bool isOwn = target && target->name != file && isOwnName(target->name);
    const Reading reading = !target ? Reading{Kind::absent} : isOwn ? Reading{Kind::irregular} : readCarefully(*target);
    switch (reading.kind) {
    case Kind::absent:
        return std::nullopt;
    case Kind::irregular:
        log.write(fmt::format("{} is not a regular file, and is left alone", (folderPath / file).string()));
        leftAlone.insert(file);
        return std::nullopt;
    case Kind::failed:
        stop(fmt::format("cannot read {}: {}; it is left as it is, and nothing is saved", (folderPath / file).string(),
                         readFault(*target, reading.fault)));
    case Kind::tooLarge:
        if (!setAside(file, fmt::format("larger than {} bytes", largestFile))) {
            unreadable.insert(file);
        }
        return std::nullopt;
    case Kind::content:
        break;
    }

    // Only the fields that the bad bytes stood in are lost: they no longer read as what the game looks for.
    const std::optional<std::string> mended = mendedUtf8(reading.content);
    std::optional<Value> value = parseJson(mended.value_or(reading.content));
    if (value && (shape == Shape::array ? value->isArray() : value->isRecord())) {
        if (mended && !keepCopy(file, reading.content, "holds bytes that are not UTF-8, which are replaced")) {
            unreadable.insert(file);
        }
        asRead.insert_or_assign(file, reading.content);
        return value;
    }
    if (!setAside(file, "unreadable")) {
        unreadable.insert(file);
    }
    return std::nullopt;
}

bool JsonStore::fits(const Value& value) const {
    return toJson(value).size() <= largestFile;
}

Reading JsonStore::readCarefully(const Place& file) const {
    // A fault of the disk or of the system's resources may pass in a moment; one of access does not, but costs
    // no more than these few tries.
    constexpr int tries = 3;
    constexpr std::chrono::milliseconds pause{20};
    Reading reading = readRegular(file, largestFile);
    for (int tried = 1; tried < tries && reading.kind == Reading::Kind::failed; ++tried) {
        std::this_thread::sleep_for(pause);
        reading = readRegular(file, largestFile);
    }
    return reading;
}

void JsonStore::stop(const std::string& line) {
    isStopped = true;
    throw platform::ResourceError(line);
}

void JsonStore::saveAll(const Files& files) {
    if (isStopped) {
        return;
    }
    if (folder->fault() == std::errc::no_such_file_or_directory) {
        std::error_code ignored;
        fs::create_directories(folderPath, ignored);
        folder = std::make_shared<const Folder>(folderPath);
    }
    // A unit that failed goes into this one whole, so that no later save stores a part of it.
    Files unit = std::exchange(pending, {});
    for (const auto& [file, value] : files) {
        const auto earlier = std::ranges::find(unit, file, &Files::value_type::first);
        if (earlier == unit.end()) {
            unit.emplace_back(file, value);
        } else {
            earlier->second = value;
        }
    }
    if (!writeUnit(unit)) {
        pending = std::move(unit);
    }
    faultPoint(Step::saved);
}

JsonStore::Placing JsonStore::writablePlace(const std::string& file) {
    using Kind = Placing::Kind;
    if (leftAlone.contains(file)) {
        return {Kind::leftAlone};
    }
    if (unreadable.contains(file)) {
        if (!setAside(file, "unreadable")) {
            return {Kind::leftAlone};
        }
        unreadable.erase(file);
    }
    std::error_code unreachable;
    // Only a folder that was never there is made, such as one that a link leads into before its first save.
    std::optional<Place> target = resolve(folder, file, !reached.contains(file), &unreachable);
    if (!target && unreachable) {
        // Its folder may come back, as a mount or a synced folder does; till then the unit waits whole.
        logFailure(file, unreachable);
        return {Kind::unreachable};
    }
    if (!target) {
        log.write(fmt::format("cannot save {}: it leads to no folder that can be written, and is left alone",
                              (folderPath / file).string()));
    } else if (isStray(kindOf(*target)) || (target->name != file && isOwnName(target->name))) {
        log.write(
            fmt::format("cannot save {}: it is not a regular file, and is left alone", (folderPath / file).string()));
        target.reset();
    }
    if (!target) {
        leftAlone.insert(file);
        return {Kind::leftAlone};
    }
    reached.insert(file);
    return {Kind::placed, std::move(target)};
}
std::optional<std::string> JsonStore::freeCopyName(const Place& target) const {
    const auto copy = [&](int age) { return target.name + (age == 0 ? ".bad" : fmt::format(".bad.{}", age)); };
    // Something other than a file at a copy's name is passed over, and the copies take the next names instead.
    constexpr int namesPassedOver = 100;
    std::vector<std::string> names;
    for (int age = 0; std::ssize(names) < keptCopies && age < keptCopies + namesPassedOver; ++age) {
        if (const EntryKind kind = kindOf(target.beside(copy(age)));
            kind == EntryKind::absent || kind == EntryKind::regular) {
            names.push_back(copy(age));
        }
    }
    if (names.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    if (kindOf(target.beside(names.back())) == EntryKind::regular) {
        error = removeEntry(target.beside(names.back()));
    }
    for (auto older = std::ssize(names) - 2; older >= 0 && !error; --older) {
        if (kindOf(target.beside(names[older])) == EntryKind::regular) {
            error = renameUnder(target.beside(names[older]), names[older + 1]);
        }
    }
    // A copy that could not be moved is never overwritten.
    return error || kindOf(target.beside(names.front())) != EntryKind::absent ? std::nullopt
                                                                              : std::optional(names.front());
}

bool JsonStore::setAside(const std::string& file, std::string_view fault) {
    const fs::path path = folderPath / file;
    const std::optional<Place> target = resolve(folder, file);
    const std::optional<std::string> name = target ? freeCopyName(*target) : std::nullopt;
    const std::error_code error = name ? renameUnder(*target, *name) : std::make_error_code(std::errc::file_exists);
    log.write(error ? fmt::format("{} is {}, and is left as it is: {}", path.string(), fault, error.message())
                    : fmt::format("{} is {}, and is kept as {}", path.string(), fault, *name));
    return !error;
}

void JsonStore::keepAsRead(const std::string& file, std::string_view why) {
    const auto read = asRead.find(file);
    if (read != asRead.end() && !unreadable.contains(file) && !keepCopy(file, read->second, why)) {
        unreadable.insert(file);
    }
}

std::optional<std::string> JsonStore::finalSave() {
    if (!pending.empty() && !isStopped) {
        saveAll({});
    }
    if (pending.empty() || isStopped) {
        return std::nullopt;
    }
    return fmt::format("{}; the last changes are lost", pendingFault);
}

bool JsonStore::keepCopy(const std::string& file, std::string_view bytes, std::string_view why) {
    const fs::path path = folderPath / file;
    const std::optional<Place> target = resolve(folder, file);
    const std::optional<std::string> name = target ? freeCopyName(*target) : std::nullopt;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    if (name) {
        std::string temporary;
        error = writeBeside(target->beside(*name), bytes, durability, temporary);
        if (!error) {
            error = renameUnder(target->beside(temporary), *name);
            if (error) {
                removeEntry(target->beside(temporary));
            }
        }
        syncFolder(*target->folder, durability);
    }
    log.write(error ? fmt::format("{} {}, and no copy could be kept: {}", path.string(), why, error.message())
                    : fmt::format("{} {}; the file is kept as {}", path.string(), why, *name));
    return !error;
}

void JsonStore::logFailure(std::string_view file, const std::error_code& error) {
    pendingFault = fmt::format("cannot save {}: {}", (folderPath / file).string(), error.message());
    log.write(pendingFault);
}

} // namespace backend
