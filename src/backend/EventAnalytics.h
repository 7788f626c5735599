#pragma once

#include "platform/AnalyticsClient.h"
#include "platform/Value.h"

namespace backend {

/// An analytics client that turns each event into a record, and leaves its delivery to a subclass.
/// It has no use for the key and the secret, and never looks at them.
class EventAnalytics : public platform::AnalyticsClient {
public:
    void configure(const platform::AnalyticsVocabulary& /*vocabulary*/) override {}
    void start(const std::string& /*gameKey*/, const std::string& /*gameSecret*/) override {}

    void progression(const std::string& status, const std::string& level, int score) final;
    void resource(const platform::ResourceEvent& event) final;
    void design(const std::string& id, std::optional<double> value) final;
    void error(const std::string& severity, const std::string& message) final;

protected:
    virtual void deliver(const std::string& type, platform::Value::Record fields) = 0;
};

} // namespace backend
