#pragma once

#include "platform/AnalyticsClient.h"
#include "shell/Data/Profile.h"

namespace Data {

/// Turns the game's reports into events of the analytics client.
class GameAnalytics : public platform::Owner {
public:
    static constexpr std::string_view key = "gameAnalytics";

    /// Declares what coins can be earned by and spent on, and starts the client.
    explicit GameAnalytics(std::vector<std::string> itemTypes);

    void progression(const std::string& status, int level, int score);
    /// An amount of 0 sends nothing.
    void resource(const ResourceFlow& flow);
    void error(const std::string& severity, const std::string& message);
    void design(const std::string& eventId, std::optional<double> value = std::nullopt);

private:
    platform::AnalyticsClient& ga;
    std::string build;
};

} // namespace Data
