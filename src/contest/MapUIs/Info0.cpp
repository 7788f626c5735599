/*
 * Builds a card around the showcase point, with its sizes taken from the playfield's width.
 * `startPlay` shows the bare card, and `setIndex` then fades a portrait and a name in on it.
 */
#include "contest/MapUIs/Info0.h"

#include "contest/Services.h"

namespace MapUIs {

using namespace platform;
using namespace shell;

namespace {

constexpr const char* tag = "infoBoardTag";

} // namespace

Info0::Info0() {
    const Point centre = contest::metrics().showcase();
    const double field = contest::metrics().pos.map.width;
    const double height = 0.525 * field;
    base = addImage(newRect({}, {centre.x, centre.y, field / 2, height}));
    base.setImageFill("Res/Contest/card.png").setStroke(height / 10, rgb(0x000049));
    image =
        addImage(sprites().getSprite("head", {}, centre - Point{0, 0.05 * height}).fitWidth(2.25 * meta().tileSize));
    name = addImage(newText({}, "", centre + Point{0, 0.4 * height}, {.size = height / 10}).setFill(rgb(0x052d55)));
}

void Info0::startPlay() {
    setVisible(false);
    base.show();
}

void Info0::hidePlay() {
    cancel(tag);
    setVisible(false);
}

void Info0::setIndex(int skin) {
    const bool isOwned = contest::player().getSkin(skin) > 0;
    // Fades of the skin shown before may still be running on the same two pictures, and would
    // compete with the new ones.
    cancel(tag);
    name.setText(isOwned ? contest::tables().skinNames.at(skin) : "????");
    // Sequence 0 is the portrait of a skin that is not owned, which works because skins count from
    // 1.
    image.setSequence(std::to_string(isOwned ? skin : 0));
    for (const Object picture : {Object(name), Object(image)}) {
        animate(picture.show().setAlpha(0)).alphaTo(1).over(500ms).tagged(tag);
    }
}

} // namespace MapUIs
