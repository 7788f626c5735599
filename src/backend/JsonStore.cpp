#include "backend/JsonStore.h"

#include "backend/Json.h"

#include <fmt/core.h>
#include <unistd.h>

namespace backend {

namespace fs = std::filesystem;
using platform::Value;

namespace {

bool isRegular(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(file, error));
}

/// Whether a record names a temporary file as this store writes it, beside its target. Nothing else is renamed.
bool isTemporaryOf(const fs::path& temporary, const fs::path& target) {
    const std::string name = temporary.filename().string();
    return temporary.parent_path() == target.parent_path() && name.starts_with(target.filename().string() + ".") &&
           name.ends_with(".tmp") && isRegular(temporary);
}

/// A temporary file of this store in its folder: a saved file's, or the commit record's.
bool isTemporary(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with(".tmp") &&
           (name.find(".json.") != std::string::npos || name.starts_with(JsonStore::commitRecord)) && isRegular(file);
}

} // namespace

JsonStore::JsonStore(fs::path folder, platform::Log& log, Durability durability)
    : folder(std::move(folder)), log(log), durability(durability) {
    finishUnit();
}

std::optional<Value> JsonStore::load(const std::string& file, Shape shape) {
    using Kind = Reading::Kind;
    const fs::path path = folder / file;
    const Reading reading = readRegular(path, largestFile);
    switch (reading.kind) {
    case Kind::absent:
        return std::nullopt;
    case Kind::irregular:
        log.write(fmt::format("{} is not a regular file, and is left alone", path.string()));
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
    if (const std::optional<std::vector<Replacement>> unit = writeUnit(files); unit && !unit->empty()) {
        commitUnit(*unit);
    }
}

std::optional<std::vector<JsonStore::Replacement>> JsonStore::writeUnit(const Files& files) {
    std::vector<Replacement> unit;
    const auto abandon = [&](const std::string& file, const std::error_code& error) {
        for (const Replacement& written : unit) {
            ::unlink(written.temporary.c_str());
        }
        logFailure(file, error);
        faultPoint(Step::saved);
        return std::nullopt;
    };
    for (const auto& [file, value] : files) {
        if (!isWritable(file)) {
            continue;
        }
        Replacement replacement{file, linkTarget(folder / file), {}};
        if (const std::error_code error =
                writeBeside(replacement.target, toJson(value), durability, replacement.temporary)) {
            return abandon(file, error);
        }
        unit.push_back(std::move(replacement));
    }
    if (unit.size() > 1) {
        for (const fs::path& written : foldersOf(unit)) {
            syncFolder(written, durability);
        }
        if (const std::error_code error = writeCommitRecord(unit)) {
            return abandon(std::string(commitRecord), error);
        }
    }
    return unit;
}

void JsonStore::commitUnit(const std::vector<Replacement>& unit) {
    bool isWhole = true;
    for (const Replacement& replacement : unit) {
        if (const std::error_code error = renameOver(replacement.temporary, replacement.target)) {
            logFailure(replacement.file, error);
            isWhole = false;
        }
    }
    for (const fs::path& written : foldersOf(unit)) {
        syncFolder(written, durability);
    }
    if (unit.size() == 1 && !isWhole) {
        ::unlink(unit.front().temporary.c_str());
    }
    // A record whose renames failed is left for the next start to finish.
    if (unit.size() > 1 && isWhole) {
        faultPoint(Step::remove);
        ::unlink((folder / commitRecord).c_str());
    }
    faultPoint(Step::saved);
}

std::set<fs::path> JsonStore::foldersOf(const std::vector<Replacement>& unit) {
    std::set<fs::path> folders;
    for (const Replacement& replacement : unit) {
        folders.insert(replacement.target.parent_path());
    }
    return folders;
}

void JsonStore::finishUnit() {
    const fs::path record = folder / commitRecord;
    const Reading reading = readRegular(record, largestFile);
    if (reading.kind == Reading::Kind::content) {
        std::set<fs::path> folders;
        const Value renames = parseJson(reading.content).value_or(Value());
        for (const Value& rename : renames.items()) {
            const fs::path temporary = folder / rename["temporary"].text().value_or("");
            const fs::path target = folder / rename["target"].text().value_or("");
            std::error_code error;
            if (isTemporaryOf(temporary, target)) {
                fs::rename(temporary, target, error);
                folders.insert(target.parent_path());
            }
        }
        for (const fs::path& written : folders) {
            syncFolder(written, durability);
        }
        log.write(fmt::format("finished the save that {} records", record.string()));
        ::unlink(record.c_str());
    }
    // What is left is from writes that never reached their commit, here or beside the target of a link.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (isTemporary(entry.path())) {
            fs::remove(entry.path(), error);
        } else if (entry.is_symlink(error)) {
            const fs::path target = linkTarget(entry.path());
            for (const fs::directory_entry& beside : fs::directory_iterator(target.parent_path(), error)) {
                if (isTemporaryOf(beside.path(), target)) {
                    fs::remove(beside.path(), error);
                }
            }
        }
    }
}

std::error_code JsonStore::writeCommitRecord(const std::vector<Replacement>& unit) {
    const auto named = [this](const fs::path& file) {
        std::error_code error;
        return file.parent_path() == folder ? file.filename().string() : fs::absolute(file, error).string();
    };
    Value::Array renames;
    for (const Replacement& replacement : unit) {
        renames.emplace_back(
            Value::Record{{"temporary", named(replacement.temporary)}, {"target", named(replacement.target)}});
    }
    return replaceWhole(folder / commitRecord, toJson(renames), durability);
}

bool JsonStore::isWritable(const std::string& file) {
    if (leftAlone.contains(file)) {
        return false;
    }
    if (unreadable.contains(file)) {
        if (!setAside(file, "unreadable")) {
            return false;
        }
        unreadable.erase(file);
    }
    const fs::path target = linkTarget(folder / file);
    std::error_code error;
    if (const fs::file_status status = fs::status(target, error); fs::exists(status) && !fs::is_regular_file(status)) {
        log.write(fmt::format("cannot save {}: it is not a regular file, and is left alone", (folder / file).string()));
        leftAlone.insert(file);
        return false;
    }
    return true;
}

std::optional<fs::path> JsonStore::freeCopyName(const fs::path& target) const {
    const auto copy = [&](int age) {
        return fs::path(target.string() + (age == 0 ? ".bad" : fmt::format(".bad.{}", age)));
    };
    std::error_code error;
    if (isRegular(copy(keptCopies - 1))) {
        faultPoint(Step::remove);
        fs::remove(copy(keptCopies - 1), error);
    }
    for (int age = keptCopies - 2; age >= 0 && !error; --age) {
        if (isRegular(copy(age))) {
            error = renameOver(copy(age), copy(age + 1));
        }
    }
    // A copy that could not be moved is never overwritten.
    return error || fs::exists(fs::symlink_status(copy(0), error)) ? std::nullopt : std::optional(copy(0));
}

bool JsonStore::setAside(const std::string& file, std::string_view fault) {
    const fs::path path = folder / file;
    const fs::path target = linkTarget(path);
    const std::optional<fs::path> name = freeCopyName(target);
    std::error_code error = name ? renameOver(target, *name) : std::make_error_code(std::errc::file_exists);
    log.write(error ? fmt::format("{} is {}, and is left as it is: {}", path.string(), fault, error.message())
                    : fmt::format("{} is {}, and is kept as {}", path.string(), fault, name->filename().string()));
    return !error;
}

bool JsonStore::keepCopy(const std::string& file, std::string_view bytes) {
    const fs::path path = folder / file;
    const std::optional<fs::path> name = freeCopyName(linkTarget(path));
    const std::error_code error =
        name ? replaceWhole(*name, bytes, durability) : std::make_error_code(std::errc::file_exists);
    log.write(error ? fmt::format("{} holds bytes that are not UTF-8, and no copy could be kept: {}", path.string(),
                                  error.message())
                    : fmt::format("{} holds bytes that are not UTF-8, which are replaced; the file is kept as {}",
                                  path.string(), name->filename().string()));
    return !error;
}

void JsonStore::logFailure(const std::string& file, const std::error_code& error) {
    log.write(fmt::format("cannot save {}: {}", (folder / file).string(), error.message()));
}

} // namespace backend
