#include "workbench/SkinStrip.h"

#include "contest/Services.h"

#include <algorithm>

namespace workbench {

using namespace platform;
using namespace shell;
using contest::metrics;
using Data::Cell;

namespace {

constexpr int skinCount = Data::ContestMetrics::maxCounts.skin;
// In the boards' unit. The lobby takes the centred figure over at this size.
constexpr double figureSize = 6;
constexpr double belowCentre = 2.4;

/// One skin on its podium; a shadow of it while it is not owned.
class SkinTile final : public Commons::Tile {
public:
    SkinTile(Commons::Scroller& engine, Cell home) : Tile(engine, home), stand(newGroup(engine.group())) {
        const double size = figureSize * metrics().pos.ui;
        newImage(stand, "Res/Contest/podium.png", {0, 0.5 * size}).fitWidth(size);
        body = sprites().getSprite("body", stand, {}).fitWidth(size);
        sprites().getSprite("eye", stand, {}).fitWidth(size).play();
    }

    /// The farther from the middle of the screen, the smaller.
    void scaleByDistance() const {
        constexpr double smallest = 0.55;
        const double steps = std::abs(engine.group().x() + position().x - meta().x0) / engine.grid().cell.width;
        const double scale = std::lerp(1, smallest, std::min(steps, 1.0));
        // The podium stays on the floor.
        stand.setScale(scale).setY(position().y + (1 - scale) * figureSize * metrics().pos.ui / 2);
    }

    void setVisible(bool isShown) override { stand.setVisible(isShown && hasSkin()); }

private:
    bool hasSkin() const { return slot().i >= 1 && slot().i <= skinCount; }

    void movedIndex() override {
        stand.setPosition(position()).setVisible(hasSkin());
        if (hasSkin()) {
            const bool isOwned = contest::player().getSkin(slot().i) > 0;
            body.setSequence(std::to_string(slot().i)).setFill(isOwned ? white : rgb(0x4a4470));
        }
    }

    Group stand;
    Sprite body;
};

/// Five tiles fill the screen, and one more at each end is ready to come in.
Data::Grid makePool() {
    return {.columns = 7, .rows = 1, .centre = {4, 1}, .cell = {meta().sw / 5, 1.5 * figureSize * metrics().pos.ui}};
}

} // namespace

SkinStrip::SkinStrip(Group group, std::function<void(int)> onCentre)
    : Scroller(group, makePool(), metrics().at(0, belowCentre)), onCentre(std::move(onCentre)) {
    initTiles([this](Cell home) { return std::make_unique<SkinTile>(*this, home); });
}

void SkinStrip::startAt(int skin) {
    centredSkin = skin;
    startPlay();
    update(0ms);
    onCentre(skin);
}

void SkinStrip::update(Millis dt) {
    const double offCentre = centredPosition().x - meta().x0;
    if (!isHeld) {
        constexpr Millis halfLife = 50ms;
        const bool isNear = std::abs(offCentre) < 1;
        moveGroup({isNear ? offCentre : offCentre * (1 - std::exp2(-dt / halfLife)), 0});
    } else if (const int steps = static_cast<int>(std::lround(offCentre / grid().cell.width)); steps != 0) {
        centredSkin -= steps;
        onCentre(centredSkin);
    }
    for (const auto& tile : tiles()) {
        dynamic_cast<const SkinTile&>(*tile).scaleByDistance();
    }
}

bool SkinStrip::isSelected(Point point) const {
    return grid().boxAround(metrics().at(0, belowCentre)).contains(point);
}

void SkinStrip::setSelected(Point point, bool isDown) {
    // The last move may have come since the last frame.
    update(0ms);
    Scroller::setSelected(point, isDown);
    isHeld = isDown;
}

Cell SkinStrip::getCenterTile(Cell slot) const {
    return {std::clamp(slot.i, 1, skinCount), 1};
}

} // namespace workbench
