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
    std::optional<std::vector<Replacement>> prepared = prepareUnit(files);
    if (!prepared) {
        return false;
    }
    std::vector<Replacement>& unit = *prepared;
    std::string_view failing;
    try {
        for (Replacement& replacement : unit) {
            failing = replacement.file;
            writeBeside(replacement.target, replacement.content, durability, replacement.temporary);
        }
        if (unit.size() > 1) {
            failing = commitRecord;
            syncFolders(targetsOf(unit), durability);
            writeCommitRecord(unit);
        }
    } catch (const DiskFault& fault) {
        // Nothing names the temporary files yet.
        for (const Replacement& replacement : unit) {
            if (!replacement.temporary.empty()) {
                removeLeftover(replacement.target.beside(replacement.temporary));
            }
        }
        logFailure(failing, describe(fault));
        return false;
    }
    return renameUnit(unit);
}

std::optional<std::vector<JsonStore::Replacement>> JsonStore::prepareUnit(const Files& files) {
    std::vector<Replacement> unit;
    for (const auto& [file, value] : files) {
        Placing placing;
        try {
            placing = writablePlace(file);
        } catch (const DiskFault& fault) {
            logFailure(file, describe(fault));
            return std::nullopt;
        }
        if (placing.kind == Placing::Kind::held) {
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
        try {
            renameOver(temporary, replacement.target.name);
        } catch (const DiskFault& fault) {
            logFailure(replacement.file, describe(fault));
            isWhole = false;
            // The record still names it; the next unit's record replaces that one, and then it can go.
            if (unit.size() > 1) {
                leftOver.push_back(temporary);
            } else {
                removeLeftover(temporary);
            }
        }
    }
    try {
        syncFolders(targetsOf(unit), durability);
    } catch (const DiskFault& fault) {
        logFailure(unit.front().file, describe(fault));
        return false;
    }
    if (!isWhole) {
        return false;
    }
    try {
        // A record of a failed unit is gone too once a later unit has gone through, even one of a single file.
        if (unit.size() > 1 || !leftOver.empty()) {
            removeEntry({folder, std::string(commitRecord)});
        }
    } catch (const DiskFault& fault) {
        // Every file is in place, and a record that stays names only what is renamed already.
        log.write(fmt::format("cannot remove {}: {}", (folderPath / commitRecord).string(), describe(fault)));
    }
    for (const Place& temporary : std::exchange(leftOver, {})) {
        removeLeftover(temporary);
    }
    for (const Replacement& replacement : unit) {
        asRead.erase(replacement.file);
    }
    return true;
}

void JsonStore::writeCommitRecord(const std::vector<Replacement>& unit) {
    Value::Array renames;
    for (const Replacement& replacement : unit) {
        renames.emplace_back(Value::Record{{"file", replacement.file}, {"temporary", replacement.temporary}});
    }
    const Place record{folder, std::string(commitRecord)};
    clearCommitRecord();
    // Made anew and renamed over whatever stands there, so that nothing there is ever opened or followed.
    std::string temporary;
    writeBeside(record, toJson(renames), durability, temporary);
    try {
        renameOver(record.beside(temporary), record.name);
    } catch (const DiskFault&) {
        removeLeftover(record.beside(temporary));
        throw;
    }
    syncFolder(*folder, durability);
}

void JsonStore::clearCommitRecord() {
    const Place record{folder, std::string(commitRecord)};
    // An empty folder simply goes; one that holds anything is moved aside whole.
    if (kindOf(record) != EntryKind::folder || removeEntry(record, true)) {
        return;
    }
    const std::optional<std::string> name = freeCopyName(record);
    if (!name || !renameUnder(record, *name, Step::setAside)) {
        throw DiskFault(record.path(), std::make_error_code(std::errc::file_exists));
    }
    log.write(fmt::format("{} is in the way of saving, and is kept as {}", record.path().string(), *name));
}

void JsonStore::refuseToFinish(std::string_view fault) {
    stop(fmt::format("cannot finish the save that {} records: {}; it is left as it is for the next start",
                     (folderPath / commitRecord).string(), fault));
}

void JsonStore::start() {
    bool isRecorded = false;
    try {
        retried([&] {
            // The last try says whether a record was still there to finish.
            isRecorded = false;
            finishUnit(isRecorded);
            removeTemporaries();
            isFirstStart = holdsNoSave();
        });
    } catch (const DiskFault& fault) {
        const std::string reason = fmt::format("{}: {}", fault.where().string(), describe(fault));
        if (isRecorded) {
            refuseToFinish(reason);
        }
        stop(fmt::format("cannot read the documents folder {}: {}; nothing is saved", folderPath.string(), reason));
    }
}

void JsonStore::finishUnit(bool& isRecorded) {
    const Place record{folder, std::string(commitRecord)};
    const Reading reading = readRegular(record, largestFile);
    if (reading.kind != Reading::Kind::content && reading.kind != Reading::Kind::tooLarge) {
        return;
    }
    isRecorded = true;
    if (const auto renames = recordedRenames(reading.content)) {
        std::vector<const Place*> targets;
        for (const auto& [temporary, target] : *renames) {
            targets.push_back(&target);
        }
        // One that is gone was renamed before the kill.
        for (const auto& [temporary, target] : *renames) {
            if (kindOf(temporary) == EntryKind::regular) {
                renameOver(temporary, target.name);
            }
        }
        syncFolders(targets, durability);
        removeEntry(record);
        log.write(fmt::format("finished the save that {} records", record.path().string()));
    } else {
        removeEntry(record);
        log.write(
            fmt::format("{} is damaged, and is dropped: nothing that it names is renamed", record.path().string()));
    }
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
        const std::optional<Place> target = resolve(folder, file);
        if (target && target->folder->isAbsent()) {
            // A folder that has gone may come back, and its file with it.
            throw DiskFault(target->folder->path(), std::make_error_code(std::errc::no_such_file_or_directory));
        }
        if (!target || !isTemporaryName(temporary, target->name)) {
            return std::nullopt;
        }
        const EntryKind kind = kindOf(target->beside(temporary));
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
        const std::optional<Place> target = reachOther(name);
        if (target && !isOwnName(target->name)) {
            const std::string copy = target->name + ".bad";
            removeEach(*target, [&](const std::string& beside) {
                return isTemporaryName(beside, target->name) || isTemporaryName(beside, copy);
            });
        }
    }
}

} // namespace backend
