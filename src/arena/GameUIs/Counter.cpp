/*
 * Draws the battle's score as a row of boxes. The constructor makes enough boxes for the largest
 * battle in one hidden group; later calls change only visibility and fill, with the score fetched
 * through getScore.
 */
#include "arena/GameUIs/Counter.h"

#include "shell/Commons/Palette.h"
#include "stagekit/Services.h"

namespace GameUIs {

using namespace platform;

namespace {

// Filled chips rather than rings, which a row of would read as zeros: dark slots that turn to ice.
constexpr Color outline = Commons::palette::ink;
constexpr Color lit = Commons::palette::ice;
constexpr Color unlit = Commons::palette::stoneShade;

} // namespace

Counter::Counter(std::function<Score()> getScore) : getScore(std::move(getScore)), images(newGroup().hide()) {
    const auto& layout = shell::meta().uis.counter;
    for (int place = 0; place < Data::StageTables::mostMobs; ++place) {
        const Box box{layout.x + place * layout.step, layout.y, layout.width, layout.height};
        boxes.push_back(newRoundedRect(images, box, layout.round).setStroke(layout.stroke, outline));
    }
}

void Counter::startPlay() {
    // Only the total is taken from the score, so the row starts unlit whatever the frozen count
    // says.
    show({.frozen = 0, .total = getScore().total});
    setVisible(true);
}

void Counter::showCount() const {
    show(getScore());
}

void Counter::show(Score score) const {
    // With 2 frozen of 5, places 0 and 1 are lit, places 2 to 4 are unlit and the rest are hidden.
    for (int place = 0; const Rect box : boxes) {
        box.setVisible(place < score.total).setFill(place < score.frozen ? lit : unlit);
        ++place;
    }
}

} // namespace GameUIs
