/*
 * Turns each request for an ad into either a shown ad or an immediate end. `setStatus` decides
 * which; when an ad is shown, the client's events arrive in `handle`, which ends the request
 * through `closeAds`. That is also where replacements are loaded and the listener is told.
 * `status` carries the request between these calls, and `isCompleted` whether the reward was
 * earned.
 */
#include "shell/Data/AdsManager.h"

#include "shell/Services.h"
#include "shell/Settings.h"

#include <utility>

namespace Data {

using namespace platform;
using namespace shell;

AdsManager::AdsManager() {
    loadData();
    if (!isConsented.isNull()) {
        initAds();
    }
}

void AdsManager::loadData() {
    const std::optional<std::string>& answer = profile().options().consent;
    if (answer == "authorized" || answer == "consent") {
        isConsented = true;
    } else if (answer == "denied" || answer == "not") {
        isConsented = false;
    } else {
        // Without an answer this is null, which keeps the constructor from starting the ads.
        isConsented = answer ? Value(*answer) : Value();
    }
}

void AdsManager::initAds() {
    host().ads.init({*this, [this](AdEvent event) { handle(event); }}, {});
}

void AdsManager::setStatus(Status request) {
    status = request;
    isCompleted = false;

    const bool isVideo = request == Status::reward;
    const AdKind kind = isVideo ? AdKind::rewardedVideo : AdKind::interstitial;
    const bool isDue = isVideo || user().isFullCount();
    if (!isDue || !host().ads.isLoaded(kind)) {
        closeAds();
        return;
    }
    analytics().design(isVideo ? "ads:reward" : "ads:full");
    host().ads.show(kind);
    // The count towards the next interstitial starts again only after one was shown; a request
    // that ended early leaves it alone.
    if (!isVideo) {
        user().resetAdsCount();
    }
}

bool AdsManager::isLoaded(std::string_view network, AdKind kind) {
    return network == AdClient::networkName && host().ads.isLoaded(kind);
}

void AdsManager::handle(AdEvent event) {
    const bool isRunning = status == Status::full || status == Status::reward;
    if (event == AdEvent::init) {
        loadMissing();
    } else if (event == AdEvent::reward) {
        // Only remembered here; the report waits for the ad to close.
        isCompleted = true;
    } else if (event == AdEvent::closed || (event == AdEvent::failed && isRunning)) {
        // A failure while no request runs must not come here, as `closeAds` would ask for the same
        // ad again at once.
        closeAds();
    }
}

void AdsManager::closeAds() {
    loadMissing();
    // The status is cleared before the listener is called, so a new request made from its callback
    // is not overwritten, and a second closing event reports nothing.
    const Status ended = std::exchange(status, Status::closed);
    const std::shared_ptr<AdsListener*> listener = engine.lock();
    if (listener && ended == Status::reward) {
        (*listener)->completeAds(isCompleted);
    } else if (listener && ended == Status::full) {
        (*listener)->changeScene();
    }
}

void AdsManager::loadMissing() const {
    const AdUnits& units = settings().ads.unitsFor(host().system.platformName());
    for (const AdKind kind : {AdKind::interstitial, AdKind::rewardedVideo}) {
        if (!host().ads.isLoaded(kind)) {
            host().ads.load(kind, {.unitId = kind == AdKind::interstitial ? units.interstitial : units.rewardedVideo,
                                   .hasUserConsent = isConsented});
        }
    }
}

} // namespace Data

Data::AdsManager& shell::ads() {
    return registry().get<Data::AdsManager>();
}
