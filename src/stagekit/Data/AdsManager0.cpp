/*
 * Turns a request for an ad into a change of screen. setStatus either shows the ad or goes
 * straight to closeAds; an ad on show reports back through handle, where its end leads to the same
 * closeAds. Between the two, status remembers what was asked for and isCompleted whether the
 * reward came.
 */
#include "stagekit/Data/AdsManager0.h"

#include "shell/Settings.h"
#include "stagekit/Services.h"

namespace Data {

using namespace platform;
using stagekit::record;

namespace {

const shell::AdUnits& adUnits() {
    return shell::settings().ads.unitsFor(host().system.platformName());
}

} // namespace

AdsManager0::AdsManager0() {
    host().ads.init({*this, [this](AdEvent event) { handle(event); }}, {.applicationId = adUnits().applicationId});
}

bool AdsManager0::isLoaded(AdKind kind) const {
    return isInited && host().ads.isLoaded(kind);
}

void AdsManager0::setStatus(Status request) {
    status = request;
    isCompleted = false;
    if (status == Status::none) {
        return;
    }

    // Only the interstitial waits for the countdown to reach 0; the potion video ignores it.
    const bool isDue = status == Status::addPotion || record().game().adsCount <= 0;
    if (!isDue || !isLoaded(requestedKind())) {
        closeAds();
        return;
    }
    if (status == Status::endGame) {
        shell::analytics().design("ads:full:stage", record().game().stage);
    }
    // Either kind starts the countdown afresh, so a potion video also puts off the next
    // interstitial.
    record().resetAdsCount();
    isShowing = true;
    host().ads.show(requestedKind());
}

AdKind AdsManager0::requestedKind() const {
    return status == Status::addPotion ? AdKind::rewardedVideo : AdKind::interstitial;
}

void AdsManager0::handle(AdEvent event) {
    switch (event) {
    case AdEvent::init:
        isInited = true;
        load(AdKind::interstitial);
        load(AdKind::rewardedVideo);
        break;
    case AdEvent::reward:
        isCompleted = true;
        break;
    case AdEvent::closed:
    case AdEvent::failed:
        // With no ad on the screen, a failure is that of a load, and nobody waits for it.
        if (std::exchange(isShowing, false)) {
            load(requestedKind());
            closeAds();
        }
        break;
    case AdEvent::loaded:
    case AdEvent::displayed:
        break;
    }
}

void AdsManager0::load(AdKind kind) const {
    if (!isLoaded(kind)) {
        AdRequest request;
        request.unitId = kind == AdKind::interstitial ? adUnits().interstitial : adUnits().rewardedVideo;
        host().ads.load(kind, request);
    }
}

void AdsManager0::closeAds() const {
    using Commons::Region;

    // A video closed before its reward event leads where an interstitial does.
    if (status == Status::addPotion && isCompleted) {
        Commons::openScreen(Region::game);
    } else {
        Commons::openScreen(record().isStarFull() ? Region::stage : Region::home);
    }
}

} // namespace Data
