#include "backend/JsonStore.h"

#include "backend/Json.h"

#include <fmt/core.h>

namespace backend {

std::optional<platform::Value> JsonStore::load(const std::string& file, Shape shape) {
    if (std::error_code error; status(folder / file, error).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    const std::optional<std::string> content = readWhole(folder / file);
    std::optional<platform::Value> value = content ? parseJson(*content) : std::nullopt;
    if (value && (shape == Shape::array ? value->isArray() : value->isRecord())) {
        return value;
    }
    if (!setAside(file)) {
        unreadable.insert(file);
    }
    return std::nullopt;
}

void JsonStore::save(const std::string& file, const platform::Value& value) {
    if (unreadable.contains(file) && !setAside(file)) {
        return;
    }
    unreadable.erase(file);
    if (const std::error_code error = replaceWhole(folder / file, toJson(value), durability)) {
        log.write(fmt::format("cannot save {}: {}", (folder / file).string(), error.message()));
    }
}

bool JsonStore::setAside(const std::string& file) {
    std::error_code error;
    std::filesystem::rename(folder / file, folder / (file + ".bad"), error);
    const std::string path = (folder / file).string();
    log.write(error ? fmt::format("{} is unreadable, and is left as it is: {}", path, error.message())
                    : fmt::format("{} is unreadable, and is kept as {}.bad", path, file));
    return !error;
}

} // namespace backend
