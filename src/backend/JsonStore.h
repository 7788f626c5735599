#pragma once

#include "backend/Files.h"
#include "platform/System.h"
#include "platform/TableStore.h"

#include <set>

namespace backend {

/// The documents folder.
class JsonStore final : public platform::TableStore {
public:
    JsonStore(std::filesystem::path folder, platform::Log& log, Durability durability = Durability::synced)
        : folder(std::move(folder)), log(log), durability(durability) {}

    std::optional<platform::Value> load(const std::string& file, Shape shape) override;
    void save(const std::string& file, const platform::Value& value) override;

private:
    /// Moves an unreadable file out of the way of the next save. Returns false when it has to stay.
    bool setAside(const std::string& file);

    std::filesystem::path folder;
    platform::Log& log;
    Durability durability;
    std::set<std::string> unreadable; ///< Files that are still in place, and must not be overwritten.
};

} // namespace backend
