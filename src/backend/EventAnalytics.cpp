/*
 * Turns each kind of event into a type name and a record of named fields, and passes both to the
 * subclass's `deliver`, which alone decides where they go.
 */
#include "backend/EventAnalytics.h"

namespace backend {

using platform::Value;

void EventAnalytics::progression(const std::string& status, const std::string& level, int score) {
    deliver("progression", {{"status", status}, {"level", level}, {"score", score}});
}

void EventAnalytics::resource(const platform::ResourceEvent& event) {
    deliver("resource", {{"flow", event.flow},
                         {"currency", event.currency},
                         {"amount", event.amount},
                         {"itemType", event.itemType},
                         {"itemId", event.itemId}});
}

void EventAnalytics::design(const std::string& id, std::optional<double> value) {
    const Value number = value ? Value(*value) : Value();
    const std::optional<int> whole = number.whole();
    // A whole number is recorded as an integer, so 3.0 goes out as 3 while 2.5 stays as it is.
    deliver("design", {{"id", id}, {"value", whole ? Value(*whole) : number}});
}

void EventAnalytics::error(const std::string& severity, const std::string& message) {
    // The record's type is "report", unlike the method's name.
    deliver("report", {{"severity", severity}, {"message", message}});
}

} // namespace backend
