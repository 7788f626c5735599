#include "stagekit/Commons/StageBadge.h"

#include "stagekit/Services.h"

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

/// The result board lays its stars out in multiples of this size; with a larger one they would leave the screen.
constexpr double starSize = 30;

/// On the badge's top left corner, clear of the number.
Box starBox(const Box& badge) {
    const double inset = badge.height / 8;
    return {badge.left() + inset, badge.top() + inset, starSize, starSize};
}

} // namespace

StageBadge::StageBadge()
    : Level(meta().uis.level, [] { return stagekit::record().game().stage; }), pos{starBox(meta().uis.level)} {
    addImage(sprites().getSprite("star", {}, pos.image.centre()).setFrame(2).fitWidth(starSize));
}

void StageBadge::startPlay(Region region) {
    Level::startPlay();
    setVisible(region != Region::game);
}

} // namespace Commons
