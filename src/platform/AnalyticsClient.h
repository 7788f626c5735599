/*
 * Defines what the game can report to an analytics service, with plain structs for the larger
 * messages. Each report returns void, so a caller learns nothing of its fate.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The names are plain strings, so the compiler cannot tell whether a ResourceEvent uses a currency
// or item type listed here.
struct AnalyticsVocabulary {
    std::vector<std::string> currencies;
    std::vector<std::string> itemTypes;
    std::string build;
};

struct ResourceEvent {
    std::string flow; ///< "Source" or "Sink".
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
};

/// An analytics service. Delivery is its own business: nothing waits for it.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void configure(const AnalyticsVocabulary& vocabulary) = 0;
    virtual void start(const std::string& gameKey, const std::string& gameSecret) = 0;
    virtual void progression(const std::string& status, const std::string& level, int score) = 0;
    virtual void resource(const ResourceEvent& event) = 0;
    // An empty value means that the event carries no number, which differs from reporting zero.
    virtual void design(const std::string& id, std::optional<double> value) = 0;
    virtual void error(const std::string& severity, const std::string& message) = 0;
};

} // namespace platform
