/*
 * Runs a visit to the shop, from the counters and controls to the avatar that wears the items.
 * `startPlay` prepares everything but the avatar, which `readyPlay` creates, `hidePlay` hides and
 * `endPlay` destroys. Since the avatar can be absent, code that uses it checks `unit` first. The
 * status decides whether the strip follows the finger.
 */
#include "stages/Shops/ShopManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Shops {

using namespace platform;
using namespace shell;
using namespace stagekit;
using Commons::Region;
using Commons::Status;

ShopManager::ShopManager(Group baseGroup, Group unitGroup)
    : baseGroup(baseGroup), controlManager(*this, baseGroup, unitGroup) {}

void ShopManager::startPlay() {
    coinCounter().startPlay(Region::shop);
    potionCounter().startPlay(Region::shop);
    record().startUserItem();
    controlManager.startPlay();
    guide().startPlay(Region::shop, *this);
    potionBoard().startPlay(*this);
    setStatus(Status::ready);
}

void ShopManager::readyPlay() {
    controlManager.readyPlay();
    // `UnitHost` is a private base, so the conversion has to be made here, inside the class;
    // `emplace` could not make it itself.
    unit.emplace(static_cast<UnitHost&>(*this));
    guide().checkTutorial();
}

void ShopManager::hidePlay() {
    potionBoard().endPlay();
    controlManager.hidePlay();
    if (unit) {
        unit->setVisible(false);
    }
    // The outfit is saved on leaving, not at each try.
    record().saveUserItem();
}

void ShopManager::endPlay() {
    controlManager.endPlay();
    unit.reset();
}

void ShopManager::updateFrame() {
    if (status == Status::doing || status == Status::tutorial2) {
        controlManager.update();
    }
}

void ShopManager::setStatus(Status next) {
    status = next;
    if (next == Status::doing) {
        readyChangeScene();
    }
}

void ShopManager::tryOn(Item item) {
    if (unit) {
        unit->setItem(item.part, item.id);
    }
}

void ShopManager::completePurchase(Item item) {
    coinCounter().refresh();
    // The avatar puts the item on before the effect plays on that part. Without an avatar the
    // counter and the sound still follow the purchase.
    tryOn(item);
    if (unit) {
        unit->purchaseEffect(item.part);
    }
    sounds().sound("purchase1");
    if (status == Status::tutorial2) {
        guide().checkTutorial();
    }
}

// There is a single avatar, so both arguments are ignored, and speed 0 keeps it standing.
Units0::UnitProperty ShopManager::getUnitProperty(int /*unitid*/, int /*unitType*/) const {
    return {.size = meta().shops.value().unit.size, .speed = 0, .cost = 0};
}

Point ShopManager::getUnitStartPoint(double /*size*/, int /*unitid*/) const {
    return meta().shops.value().unit.centre;
}

} // namespace Shops
