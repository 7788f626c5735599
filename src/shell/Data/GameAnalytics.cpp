/*
 * Passes game events on to the analytics client, which the constructor configures before it
 * starts, and adds what the client's format needs: level names, flow directions and the build.
 */
#include "shell/Data/GameAnalytics.h"

#include "shell/Services.h"
#include "shell/Settings.h"

namespace Data {

GameAnalytics::GameAnalytics(std::vector<std::string> itemTypes)
    : ga(platform::host().analytics), build(shell::profile().version()) {
    ga.configure({.currencies = {"coin"}, .itemTypes = std::move(itemTypes), .build = build});
    ga.start(shell::settings().gameKey, shell::settings().gameSecret);
}

// Level 7 is sent as "level7".
void GameAnalytics::progression(const std::string& status, int level, int score) {
    ga.progression(status, "level" + std::to_string(level), score);
}

void GameAnalytics::resource(const ResourceFlow& flow) {
    // The sign becomes the direction and the amount is sent positive: -5 is a "Sink" of 5, 5 a
    // "Source" of 5.
    if (flow.amount != 0) {
        ga.resource(
            {flow.amount < 0 ? "Sink" : "Source", flow.currency, std::abs(flow.amount), flow.itemType, flow.itemId});
    }
}

void GameAnalytics::error(const std::string& severity, const std::string& message) {
    platform::host().log.write("error:" + message);
    // The build goes in front of the message for analytics only; the local log has the message
    // without it.
    ga.error(severity, build + ":" + message);
}

void GameAnalytics::design(const std::string& eventId, std::optional<double> value) {
    ga.design(eventId, value);
}

} // namespace Data
