#pragma once

#include "platform/AdClient.h"

#include <set>

namespace backend {

/// The bookkeeping of an ad client that has no network behind it: a load is answered on the next frame.
/// What showing an ad means is left to a subclass.
class LocalAds : public platform::AdClient, public platform::Owner {
public:
    void init(platform::Callback<void(platform::AdEvent)> eventListener, const platform::AdOptions& options) override;
    void load(platform::AdKind kind, const platform::AdRequest& request) override;
    bool isLoaded(platform::AdKind kind) const override { return loaded.contains(kind); }
    /// Uses the loaded ad up; without one the client reports a failure.
    void show(platform::AdKind kind) override;

    void report(platform::AdEvent event) const { listener(event); }

protected:
    explicit LocalAds(bool hasAds) : hasAds(hasAds) {}

    virtual void display(platform::AdKind kind) = 0;

private:
    void reportNextFrame(platform::AdEvent event);

    bool hasAds;
    std::set<platform::AdKind> loaded;
    platform::Callback<void(platform::AdEvent)> listener;
};

} // namespace backend
