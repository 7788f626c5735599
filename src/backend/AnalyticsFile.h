#pragma once

#include "backend/EventAnalytics.h"
#include "platform/System.h"

#include <cstdint>
#include <filesystem>

namespace backend {

/// Stands in for an analytics service: one line of JSON for each event, in a file that never leaves the machine.
/// A full file becomes the one older file, its name plus ".1".
class AnalyticsFile final : public EventAnalytics {
public:
    static constexpr std::uintmax_t sizeCap = 256 * std::uintmax_t{1024};

    AnalyticsFile(std::filesystem::path file, const platform::System& system) : file(std::move(file)), system(system) {}

    void configure(const platform::AnalyticsVocabulary& vocabulary) override { build = vocabulary.build; }

private:
    void deliver(const std::string& type, platform::Value::Record fields) override;

    std::filesystem::path file;
    const platform::System& system;
    std::string build;
};

} // namespace backend
