/*
 * Keeps track of which kinds of ad are loaded and passes the outcomes to one listener. Reports go
 * through the runtime's queue, so the listener hears them after the calling method has returned.
 * `init` stores that listener and so comes first.
 */
#include "backend/LocalAds.h"

#include "platform/Runtime.h"

namespace backend {

using namespace platform;

void LocalAds::init(Callback<void(AdEvent)> eventListener, const AdOptions& /*options*/) {
    listener = std::move(eventListener);
    reportNextFrame(AdEvent::init);
}

void LocalAds::load(AdKind kind, const AdRequest& /*request*/) {
    // A client that has not been started loads nothing.
    if (listener) {
        runtime().post(*this, [this, kind] {
            if (hasAds) {
                loaded.insert(kind);
            }
            report(hasAds ? AdEvent::loaded : AdEvent::failed);
        });
    }
}

void LocalAds::show(AdKind kind) {
    // `erase` returns how many it removed, so a second `show` without another `load` between them
    // reports a failure.
    const bool isShown = loaded.erase(kind) > 0;
    if (isShown) {
        display(kind);
    }
    reportNextFrame(isShown ? AdEvent::displayed : AdEvent::failed);
}

void LocalAds::reportNextFrame(AdEvent event) {
    runtime().post(*this, [this, event] { report(event); });
}

} // namespace backend
