#include "backend/JsonStore.h"

#include "backend/Json.h"

#include <algorithm>
#include <fmt/core.h>

namespace backend {

namespace fs = std::filesystem;
using platform::Value;

namespace {

/// Syncs each folder that holds one of the places once.
void syncFolders(const std::vector<const Place*>& places, Durability durability) {
    std::set<const Folder*> folders;
    for (const Place* place : places) {
        if (folders.insert(place->folder.get()).second) {
            syncFolder(*place->folder, durability);
        }
    }
}

/// A name that this store gives its own entries, which is never a saved file: the record, a temporary file, a copy.
bool isOwnName(std::string_view name) {
    const std::size_t copy = name.rfind(".bad");
    const std::string_view age = copy == std::string_view::npos ? "" : name.substr(copy + 4);
    const bool isCopy =
        copy != std::string_view::npos &&
        (age.empty() || (age.size() > 1 && age[0] == '.' &&
                         std::ranges::all_of(age.substr(1), [](char c) { return c >= '0' && c <= '9'; })));
    return name == JsonStore::commitRecord || temporaryFor(name) || isCopy;
}

bool isStray(EntryKind kind) {
    return kind == EntryKind::link || kind == EntryKind::folder || kind == EntryKind::other;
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
    if (folder->descriptor() < 0) {
        return std::nullopt;
    }
    const std::optional<Place> target = resolve(folder, file);
    const Reading reading = target ? readRegular(*target, largestFile) : Reading{Kind::absent};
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
    case Kind::failed:
    case Kind::content:
        break;
    }

    // Only the fields that the bad bytes stood in are lost: they no longer read as what the game looks for.
    const std::optional<std::string> mended = mendedUtf8(reading.content);
    std::optional<Value> value =
        reading.kind == Kind::content ? parseJson(mended.value_or(reading.content)) : std::nullopt;
    if (value && (shape == Shape::array ? value->isArray() : value->isRecord())) {
        if (mended && !keepCopy(file, reading.content)) {
            unreadable.insert(file);
        }
        return value;
    }
    if (!setAside(file, "unreadable")) {
        unreadable.insert(file);
    }
    return std::nullopt;
}

void JsonStore::saveAll(const Files& files) {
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

bool JsonStore::writeUnit(const Files& files) {
    std::optional<std::vector<Replacement>> unit = prepareUnit(files);
    if (!unit) {
        return false;
    }
    const auto abandon = [&](std::size_t written, std::string_view file, const std::error_code& error) {
        for (std::size_t index = 0; index < written; ++index) {
            removeEntry((*unit)[index].target.beside((*unit)[index].temporary));
        }
        logFailure(file, error);
        return false;
    };
    for (std::size_t index = 0; index < unit->size(); ++index) {
        Replacement& replacement = (*unit)[index];
        if (const std::error_code error =
                writeBeside(replacement.target, replacement.content, durability, replacement.temporary)) {
            return abandon(index, replacement.file, error);
        }
    }
    if (unit->size() > 1) {
        syncFolders(targetsOf(*unit), durability);
        if (const std::error_code error = writeCommitRecord(*unit)) {
            return abandon(unit->size(), commitRecord, error);
        }
    }
    return renameUnit(*unit);
}

std::optional<std::vector<JsonStore::Replacement>> JsonStore::prepareUnit(const Files& files) {
    std::vector<Replacement> unit;
    for (const auto& [file, value] : files) {
        if (std::optional<Place> target = writablePlace(file)) {
            unit.push_back({file, std::move(*target), toJson(value), {}});
            if (unit.back().content.size() > largestFile) {
                log.write(fmt::format("cannot save {}: its {} bytes are more than the {} that are read back, and "
                                      "the saved files are kept as they were",
                                      (folderPath / file).string(), unit.back().content.size(), largestFile));
                return std::nullopt;
            }
        }
    }
    return unit;
}

std::vector<const Place*> JsonStore::targetsOf(const std::vector<Replacement>& unit) {
    std::vector<const Place*> targets;
    targets.reserve(unit.size());
    for (const Replacement& replacement : unit) {
        targets.push_back(&replacement.target);
    }
    return targets;
}

bool JsonStore::renameUnit(const std::vector<Replacement>& unit) {
    bool isWhole = true;
    for (const Replacement& replacement : unit) {
        const Place temporary = replacement.target.beside(replacement.temporary);
        if (const std::error_code error = renameOver(temporary, replacement.target.name)) {
            logFailure(replacement.file, error);
            isWhole = false;
            // The record still names it; the next unit's record replaces that one, and then it can go.
            if (unit.size() > 1) {
                leftOver.push_back(temporary);
            } else {
                removeEntry(temporary);
            }
        }
    }
    syncFolders(targetsOf(unit), durability);
    if (!isWhole) {
        return false;
    }
    // A record of a failed unit is gone too once a later unit has gone through, even one of a single file.
    if (unit.size() > 1 || !leftOver.empty()) {
        removeEntry({folder, std::string(commitRecord)});
    }
    for (const Place& temporary : std::exchange(leftOver, {})) {
        removeEntry(temporary);
    }
    return true;
}

std::error_code JsonStore::writeCommitRecord(const std::vector<Replacement>& unit) {
    Value::Array renames;
    for (const Replacement& replacement : unit) {
        renames.emplace_back(Value::Record{{"file", replacement.file}, {"temporary", replacement.temporary}});
    }
    const Place record{folder, std::string(commitRecord)};
    if (const std::error_code error = clearCommitRecord()) {
        return error;
    }
    // Made anew and renamed over whatever stands there, so that nothing there is ever opened or followed.
    std::string temporary;
    std::error_code error = writeBeside(record, toJson(renames), durability, temporary);
    if (!error) {
        error = renameOver(record.beside(temporary), record.name);
        if (error) {
            removeEntry(record.beside(temporary));
        }
    }
    syncFolder(*folder, durability);
    return error;
}

std::error_code JsonStore::clearCommitRecord() {
    const Place record{folder, std::string(commitRecord)};
    if (kindOf(record) != EntryKind::folder) {
        return {};
    }
    // An empty folder simply goes; one that holds anything is moved aside whole.
    if (const std::error_code holdsSomething = removeEntry(record, true); !holdsSomething) {
        return {};
    }
    const std::optional<std::string> name = freeCopyName(record);
    const std::error_code error = name ? renameUnder(record, *name) : std::make_error_code(std::errc::file_exists);
    log.write(error ? fmt::format("{} is in the way of saving, and cannot be moved: {}", record.path().string(),
                                  error.message())
                    : fmt::format("{} is in the way of saving, and is kept as {}", record.path().string(), *name));
    return error;
}

void JsonStore::finishUnit() {
    const Place record{folder, std::string(commitRecord)};
    const Reading reading = readRegular(record, largestFile);
    if (reading.kind == Reading::Kind::content || reading.kind == Reading::Kind::tooLarge) {
        if (const auto renames = recordedRenames(reading.content)) {
            for (const auto& [temporary, target] : *renames) {
                if (kindOf(temporary) == EntryKind::regular) {
                    if (const std::error_code error = renameOver(temporary, target.name)) {
                        logFailure(target.name, error);
                    }
                }
            }
            std::vector<const Place*> targets;
            for (const auto& [temporary, target] : *renames) {
                targets.push_back(&target);
            }
            syncFolders(targets, durability);
            log.write(fmt::format("finished the save that {} records", record.path().string()));
        } else {
            log.write(
                fmt::format("{} is damaged, and is dropped: nothing that it names is renamed", record.path().string()));
        }
        removeEntry(record);
    }
    removeTemporaries();
}

std::optional<std::vector<std::pair<Place, Place>>> JsonStore::recordedRenames(std::string_view record) const {
    const std::optional<Value> entries = parseJson(record);
    if (!entries || !entries->isArray()) {
        return std::nullopt;
    }
    std::vector<std::pair<Place, Place>> renames;
    for (const Value& entry : entries->items()) {
        // Records of older versions named the file "target".
        const std::string file = entry["file"].text().value_or(entry["target"].text().value_or(""));
        const std::string temporary = entry["temporary"].text().value_or("");
        if (isOwnName(file)) {
            return std::nullopt;
        }
        const std::optional<Place> target = resolve(folder, file);
        // One that is gone was renamed before the kill.
        if (!target || !isTemporaryName(temporary, target->name) ||
            !std::set{EntryKind::regular, EntryKind::absent}.contains(kindOf(target->beside(temporary)))) {
            return std::nullopt;
        }
        renames.emplace_back(target->beside(temporary), *target);
    }
    return renames;
}

void JsonStore::removeTemporaries() {
    const auto removeEach = [](const Place& within, const auto& isLeft) {
        for (const std::string& name : within.folder->names()) {
            if (isLeft(name) && kindOf(within.beside(name)) == EntryKind::regular) {
                removeEntry(within.beside(name));
            }
        }
    };
    removeEach({folder, {}}, [](const std::string& name) { return temporaryFor(name).has_value(); });
    for (const std::string& name : folder->names()) {
        // The store's own names are never followed, whatever stands there.
        if (isOwnName(name) || kindOf({folder, name}) != EntryKind::link) {
            continue;
        }
        // Beside the target of a link, only what this store writes there: the file's temporaries and its copies'.
        if (const std::optional<Place> target = resolve(folder, name)) {
            const std::string copy = target->name + ".bad";
            removeEach(*target, [&](const std::string& beside) {
                return isTemporaryName(beside, target->name) || isTemporaryName(beside, copy);
            });
        }
    }
}

std::optional<Place> JsonStore::writablePlace(const std::string& file) {
    if (leftAlone.contains(file)) {
        return std::nullopt;
    }
    if (unreadable.contains(file)) {
        if (!setAside(file, "unreadable")) {
            return std::nullopt;
        }
        unreadable.erase(file);
    }
    std::optional<Place> target = resolve(folder, file, true);
    if (!target) {
        log.write(fmt::format("cannot save {}: it leads to no folder that can be written, and is left alone",
                              (folderPath / file).string()));
    } else if (const EntryKind kind = kindOf(*target); isStray(kind)) {
        log.write(
            fmt::format("cannot save {}: it is not a regular file, and is left alone", (folderPath / file).string()));
        target.reset();
    }
    if (!target) {
        leftAlone.insert(file);
    }
    return target;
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

bool JsonStore::keepCopy(const std::string& file, std::string_view bytes) {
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
    log.write(error ? fmt::format("{} holds bytes that are not UTF-8, and no copy could be kept: {}", path.string(),
                                  error.message())
                    : fmt::format("{} holds bytes that are not UTF-8, which are replaced; the file is kept as {}",
                                  path.string(), *name));
    return !error;
}

void JsonStore::logFailure(std::string_view file, const std::error_code& error) {
    log.write(fmt::format("cannot save {}: {}", (folderPath / file).string(), error.message()));
}

} // namespace backend
