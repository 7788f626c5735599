#include "backend/JsonStore.h"

#include "backend/Json.h"
#include "platform/ResourceError.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <fmt/core.h>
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

/// The documents folder, tried again while it meets a fault; one that is not there is made by the first save.
std::shared_ptr<const Folder> openDocuments(const fs::path& path) {
    try {
        return retried([&] { return std::make_shared<const Folder>(path); });
    } catch (const DiskFault& fault) {
        throw platform::ResourceError(
            fmt::format("cannot open the documents folder {}: {}; nothing is saved", path.string(), describe(fault)));
    }
}

} // namespace

JsonStore::JsonStore(const fs::path& folder, platform::Log& log, Durability durability)
    : JsonStore(openDocuments(folder), log, durability) {}

JsonStore::JsonStore(std::shared_ptr<const Folder> folder, platform::Log& log, Durability durability)
    : folderPath(folder->path()), folder(std::move(folder)), log(log), durability(durability) {
    start();
}

std::optional<Value> JsonStore::load(const std::string& file, Shape shape) {
    using Kind = Reading::Kind;
    Reading reading;
    try {
        reading = retried([&] { return readSave(file); });
    } catch (const DiskFault& fault) {
        const fs::path path = folderPath / file;
        const std::string reason =
            fault.where() == path ? describe(fault) : fmt::format("{}: {}", fault.where().string(), describe(fault));
        stop(fmt::format("cannot read {}: {}; it is left as it is, and nothing is saved", path.string(), reason));
    }
    switch (reading.kind) {
    case Kind::absent:
        return std::nullopt;
    case Kind::irregular:
        log.write(fmt::format("{} is not a regular file, and is left alone", (folderPath / file).string()));
        leftAlone.insert(file);
        return std::nullopt;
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
        // A file whose bytes are mended is kept as read already, or set aside before it is saved.
        if (mended && !keepCopy(file, reading.content, "holds bytes that are not UTF-8, which are replaced")) {
            unreadable.insert(file);
        }
        if (!mended) {
            asRead.insert_or_assign(file, std::move(reading.content));
        }
        return value;
    }
    if (!setAside(file, "unreadable")) {
        unreadable.insert(file);
    }
    return std::nullopt;
}

Reading JsonStore::readSave(const std::string& file) {
    using Kind = Reading::Kind;
    // A name that leads nowhere holds nothing; a save then finds out whether it can be written.
    const std::optional<Place> target = resolve(folder, file);
    if (!target || folder->isAbsent()) {
        return {Kind::absent};
    }
    if (target->folder->isAbsent()) {
        // A linked save whose folder is not there, as a drive that is not mounted, is out of reach: read as
        // nothing, it would be saved over with first-start values, apart from the rest of the player's files.
        if (!isFirstStart) {
            throw DiskFault(target->folder->path(), std::make_error_code(std::errc::no_such_file_or_directory));
        }
        return {Kind::absent};
    }
    reached.insert(file);
    // A link to one of the store's own names would have it read or set aside its own files.
    const bool isOwn = target->name != file && isOwnName(target->name);
    return isOwn || isShared(file, *target) ? Reading{Kind::irregular} : readRegular(*target, largestFile);
}

std::optional<Place> JsonStore::reachOther(const std::string& name) const {
    try {
        const std::optional<Place> target = resolve(folder, name);
        return target && !target->folder->isAbsent() ? target : std::nullopt;
    } catch (const DiskFault&) {
        // Whether that file can be reached is found out when it is read or saved.
        return std::nullopt;
    }
}

bool JsonStore::isShared(const std::string& file, const Place& target) const {
    const Place own{folder, file};
    if (target.isSame(own)) {
        // A file at its own name is its save's, whatever links to it.
        return false;
    }
    return std::ranges::any_of(folder->names(), [&](const std::string& other) {
        if (other == file || !isSaveName(other)) {
            return false;
        }
        const std::optional<Place> reachedByOther = reachOther(other);
        return reachedByOther && reachedByOther->isSame(target);
    });
}

bool JsonStore::holdsNoSave() const {
    return std::ranges::none_of(folder->names(), [&](const std::string& name) {
        if (!isSaveName(name)) {
            return false;
        }
        try {
            const std::optional<Place> target = resolve(folder, name);
            return target && kindOf(*target) != EntryKind::absent;
        } catch (const DiskFault&) {
            // One whose folder cannot be reached may well hold a save.
            return true;
        }
    });
}

bool JsonStore::fits(const Value& value) const {
    return toJson(value).size() <= largestFile;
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

void JsonStore::stop(const std::string& line) {
    isStopped = true;
    throw platform::ResourceError(line);
}

void JsonStore::saveAll(const Files& files) {
    if (isStopped) {
        return;
    }
    if (folder->isAbsent()) {
        std::error_code ignored;
        fs::create_directories(folderPath, ignored);
        try {
            folder = std::make_shared<const Folder>(folderPath);
        } catch (const DiskFault& fault) {
            logFailure(files.empty() ? std::string() : files.front().first, describe(fault));
        }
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
    // A file that is still in the way is never written over, nor is its unit written without it.
    if (unreadable.contains(file)) {
        if (!setAside(file, "unreadable")) {
            pendingFault = fmt::format("cannot save {}: what stands there cannot be read, nor set aside",
                                       (folderPath / file).string());
            return {Kind::held};
        }
        unreadable.erase(file);
    }
    // Only a folder that was never there is made, such as one that a link leads into before the first save.
    std::optional<Place> target = resolve(folder, file, isFirstStart && !reached.contains(file));
    if (target && target->folder->isAbsent()) {
        // Its folder may come back, as a mount or a synced folder does; till then the unit waits whole.
        logFailure(file, fmt::format("{} is not there", target->folder->path().string()));
        return {Kind::held};
    }
    if (!target) {
        log.write(fmt::format("cannot save {}: it leads to no folder that can be written, and is left alone",
                              (folderPath / file).string()));
    } else if (isStray(kindOf(*target)) || (target->name != file && isOwnName(target->name)) ||
               isShared(file, *target)) {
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
    bool isMoved =
        kindOf(target.beside(names.back())) != EntryKind::regular || removeEntry(target.beside(names.back()));
    for (auto older = std::ssize(names) - 2; older >= 0 && isMoved; --older) {
        if (kindOf(target.beside(names[older])) == EntryKind::regular) {
            isMoved = renameUnder(target.beside(names[older]), names[older + 1], Step::setAside);
        }
    }
    // A copy that could not be moved is never overwritten.
    return !isMoved || kindOf(target.beside(names.front())) != EntryKind::absent ? std::nullopt
                                                                                 : std::optional(names.front());
}

JsonStore::Copy JsonStore::copyAside(const std::string& file, const PutCopy& put) const {
    try {
        const std::optional<Place> target = resolve(folder, file);
        const std::optional<std::string> name = target ? freeCopyName(*target) : std::nullopt;
        if (name && put(*target, *name)) {
            return {name, {}};
        }
    } catch (const DiskFault& error) {
        return {std::nullopt, describe(error)};
    }
    return {std::nullopt, "no copy's name is free"};
}

bool JsonStore::setAside(const std::string& file, std::string_view fault) {
    const Copy copy = copyAside(
        file, [](const Place& target, const std::string& name) { return renameUnder(target, name, Step::setAside); });
    const fs::path path = folderPath / file;
    log.write(copy.name ? fmt::format("{} is {}, and is kept as {}", path.string(), fault, *copy.name)
                        : fmt::format("{} is {}, and is left as it is: {}", path.string(), fault, copy.failure));
    return copy.name.has_value();
}

bool JsonStore::keepCopy(const std::string& file, std::string_view bytes, std::string_view why) {
    const Copy copy = copyAside(file, [&](const Place& target, const std::string& name) {
        std::string temporary;
        writeBeside(target.beside(name), bytes, durability, temporary);
        bool isKept = false;
        try {
            isKept = renameUnder(target.beside(temporary), name, Step::setAside);
        } catch (const DiskFault&) {
            removeLeftover(target.beside(temporary));
            throw;
        }
        if (!isKept) {
            removeLeftover(target.beside(temporary));
        }
        syncFolder(*target.folder, durability);
        return isKept;
    });
    const fs::path path = folderPath / file;
    log.write(copy.name ? fmt::format("{} {}; the file is kept as {}", path.string(), why, *copy.name)
                        : fmt::format("{} {}, and no copy could be kept: {}", path.string(), why, copy.failure));
    return copy.name.has_value();
}

void JsonStore::logFailure(std::string_view file, std::string_view reason) {
    pendingFault = fmt::format("cannot save {}: {}", (folderPath / file).string(), reason);
    log.write(pendingFault);
}

} // namespace backend
