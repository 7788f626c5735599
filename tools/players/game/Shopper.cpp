#include "players/game/Shopper.h"

namespace players::game {

using namespace platform;

namespace {

/// The banner, the new missions and the opening of a kind.
constexpr Millis levelUpTime = 16s;
/// For the coin counter to come to rest.
constexpr Millis countingTime = 600ms;
/// Coins kept back for the missions to come.
constexpr int reserve = 600;

constexpr double slotWidth = 0.2 * screen.width;
/// In the stall, clear of every button.
constexpr Point freeGround{screen.x, 260};

} // namespace

HubView Shopper::visit() {
    while (!runErrands()) {
        eyes.wait(levelUpTime);
    }
    return *hub;
}

bool Shopper::runErrands() {
    hub.emplace(eyes.glance());
    for (const auto errand :
         {&Shopper::followGuide, &Shopper::sellEverything, &Shopper::buyForMissions, &Shopper::buySpare}) {
        if (!hub->isLevelDone()) {
            (this->*errand)();
        }
    }
    return !hub->isLevelDone();
}

void Shopper::followGuide() {
    // On the first level the arrow stands on Play, which comes after the errands.
    if (hub->guide && hub->level > 1) {
        press(*hub->guide, countingTime);
    }
}

void Shopper::sellEverything() {
    constexpr int stroke = 2;
    // The stall opens on the newest kind, or on the first levels one slot short of it.
    dragStall(-1);
    do {
        sellStall();
    } while (!hub->isLevelDone() && dragStall(stroke));
    eyes.wait(countingTime);
    hub.emplace(eyes.glance());
}

void Shopper::sellStall() {
    for (std::size_t slot = 0; slot < hub->stall.size(); ++slot) {
        while (hub->stall[slot].stock > 0 && !hub->isLevelDone()) {
            press(hub->stall[slot].button);
        }
    }
}

bool Shopper::dragStall(int slots) {
    const auto firstKind = [this] { return hub->stall.empty() ? 0 : hub->stall.front().kind; };
    const int before = firstKind();
    const Point half{slots * slotWidth / 2, 0};
    game.down(freeGround - half);
    game.move(freeGround + half);
    game.up(freeGround + half);
    hub.emplace(eyes.glance());
    return firstKind() != before;
}

void Shopper::buyForMissions() {
    for (int item = 0; item < itemCount; ++item) {
        while (hub->wants(itemName(item)) && hub->coins >= hub->offers[item].price) {
            press(hub->offers[item].button, countingTime);
        }
    }
}

/// The dearest item that it can afford and does not hold.
void Shopper::buySpare() {
    for (int item = itemCount - 1; item >= 0; --item) {
        if (const HubView::Offer offer = hub->offers[item]; offer.held == 0 && hub->coins >= offer.price + reserve) {
            press(offer.button, countingTime);
            return;
        }
    }
}

void Shopper::press(Point button, Millis pause) {
    game.tap(button);
    eyes.wait(pause);
    hub.emplace(eyes.glance());
}

} // namespace players::game
