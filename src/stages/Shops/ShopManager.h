#pragma once

#include "arena/Units0/User01.h"
#include "shell/SceneManager.h"
#include "stagekit/Commons/Screen.h"
#include "stages/Shops/ControlManager.h"

#include <optional>

namespace Shops {

/// The shop, where the arena's player stands still to be dressed.
class ShopManager final : public shell::SceneManager, public Commons::Screen, private Units0::UnitHost {
public:
    ShopManager(platform::Group baseGroup, platform::Group unitGroup);

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void endPlay() override;
    void updateFrame() override;

    Commons::Status getStatus() const override { return status; }
    void setStatus(Commons::Status next) override;
    void readyChangeScene() override { controlManager.readyChangeScene(); }

    void tryOn(Item item);
    /// Celebrates an item that has been paid for.
    void completePurchase(Item item);

private:
    platform::Group getGroup() const override { return baseGroup; }
    Units0::UnitProperty getUnitProperty(int unitid, int unitType) const override;
    platform::Point getUnitStartPoint(double size, int unitid) const override;

    platform::Group baseGroup;
    Commons::Status status = Commons::Status::none;
    ControlManager controlManager;
    /// The avatar, made anew for each visit once the screen has appeared; before that nothing is done to it.
    std::optional<Units0::User01> unit;
};

} // namespace Shops
