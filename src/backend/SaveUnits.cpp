#include "backend/Json.h"
#include "backend/JsonStore.h"

#include <fmt/core.h>

// How a unit of files is written, committed and finished, and how a start clears what a kill left.

namespace backend {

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

} // namespace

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
        Placing placing = writablePlace(file);
        if (placing.kind == Placing::Kind::unreachable) {
            return std::nullopt;
        }
        if (placing.target) {
            unit.push_back({file, std::move(*placing.target), toJson(value), {}});
            if (unit.back().content.size() > largestFile) {
                pendingFault = fmt::format("cannot save {}: its {} bytes are more than the {} that are read back",
                                           (folderPath / file).string(), unit.back().content.size(), largestFile);
                log.write(pendingFault + ", and the saved files are kept as they were");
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
    for (const Replacement& replacement : unit) {
        asRead.erase(replacement.file);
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

void JsonStore::refuseToFinish(std::string_view fault) {
    stop(fmt::format("cannot finish the save that {} records: {}; it is left as it is for the next start",
                     (folderPath / commitRecord).string(), fault));
}

void JsonStore::finishUnit() {
    if (folder->descriptor() < 0) {
        return;
    }
    const Place record{folder, std::string(commitRecord)};
    const Reading reading = readCarefully(record);
    if (reading.kind == Reading::Kind::failed) {
        refuseToFinish(fmt::format("it cannot be read: {}", reading.fault.message()));
    }
    if (reading.kind == Reading::Kind::content || reading.kind == Reading::Kind::tooLarge) {
        if (const auto renames = recordedRenames(reading.content)) {
            std::vector<const Place*> targets;
            for (const auto& [temporary, target] : *renames) {
                targets.push_back(&target);
            }
            for (const auto& [temporary, target] : *renames) {
                if (kindOf(temporary) == EntryKind::regular) {
                    if (const std::error_code error = renameOver(temporary, target.name)) {
                        syncFolders(targets, durability);
                        refuseToFinish(fmt::format("{}: {}", target.path().string(), error.message()));
                    }
                }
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

std::optional<std::vector<std::pair<Place, Place>>> JsonStore::recordedRenames(std::string_view record) {
    const std::optional<Value> entries = parseJson(record);
    if (!entries || !entries->isArray()) {
        return std::nullopt;
    }
    std::vector<std::pair<Place, Place>> renames;
    for (const Value& entry : entries->items()) {
        // Records of older versions named the file "target".
        const std::string file = entry["file"].text().value_or(entry["target"].text().value_or(""));
        const std::string temporary = entry["temporary"].text().value_or("");
        if (!isSaveName(file)) {
            return std::nullopt;
        }
        std::error_code unreachable;
        const std::optional<Place> target = resolve(folder, file, false, &unreachable);
        if (unreachable) {
            refuseToFinish(fmt::format("the folder of {} cannot be opened: {}", (folderPath / file).string(),
                                       unreachable.message()));
        }
        if (!target || !isTemporaryName(temporary, target->name)) {
            return std::nullopt;
        }
        // One that is gone was renamed before the kill.
        const EntryKind kind = kindOf(target->beside(temporary));
        if (kind == EntryKind::failed) {
            refuseToFinish(fmt::format("{} cannot be looked at", target->beside(temporary).path().string()));
        }
        if (kind != EntryKind::regular && kind != EntryKind::absent) {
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
    removeEach({folder, {}}, [](const std::string& name) { return isOwnTemporary(name); });
    for (const std::string& name : folder->names()) {
        // Only a saved file is followed, whatever stands at any other name.
        if (!isSaveName(name) || kindOf({folder, name}) != EntryKind::link) {
            continue;
        }
        // Beside the target of a link, only what this store writes there: the file's temporaries and its copies'.
        const std::optional<Place> target = resolve(folder, name);
        if (target && !isOwnName(target->name)) {
            const std::string copy = target->name + ".bad";
            removeEach(*target, [&](const std::string& beside) {
                return isTemporaryName(beside, target->name) || isTemporaryName(beside, copy);
            });
        }
    }
}

} // namespace backend
