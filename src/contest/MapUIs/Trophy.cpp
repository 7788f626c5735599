/*
 * Shows the trophies won against the number that the level asks for, and carries out the level-up.
 * Both numbers are read from the player's record and the level table. effectLevel() flies a cup to
 * the level badge, and its arrival calls completeLevel(), which pays the reward, raises the level,
 * and restarts the badge and this bar with the new values.
 */
#include "contest/MapUIs/Trophy.h"

#include "contest/Services.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Commons::Scores;
using contest::currentLevel;
using contest::metrics;
using contest::player;

namespace {

constexpr const char* picture = "Res/UIs/trophy.png";

} // namespace

Trophy::Trophy(Maps::ContestMap& engine) : ScoreBarUI(metrics().uis.trophy), engine(engine) {
    const Box& panel = metrics().uis.trophy.base;
    addImage(newImage({}, picture, {panel.left() + 0.55 * panel.height, panel.y}).fitHeight(0.78 * panel.height));
    setScore(&Scores::gap, currentLevel().trophy);
    setScore(&Scores::sum, player().games().trophy);
    showScore(0ms);
}

void Trophy::startPlay() {
    setVisible(true);
    setScore(&Scores::gap, currentLevel().trophy);
    if (const int won = player().games().trophy; won != scores().sum) {
        setScore(&Scores::sum, won);
        showScore(100ms);
    }
}

void Trophy::effectLevel() {
    const Image cup = newImage({}, picture, {meta().x0, meta().y0 + meta().ah}).fitWidth(6 * meta().unitSize);
    // The sound is tied to the start of the flight, so it waits out the 700 ms delay with it.
    animate(cup).after(700ms).moveTo(meta().centre()).over(500ms).eased(ease::out<ease::quart>).onStart([] {
        sounds().sound("levelUp1");
    });

    const Box& badge = metrics().uis.levelscore;
    // The first flight ends at 700 + 500 = 1200 ms, so the cup rests at the centre for 800 ms
    // before this one begins.
    animate(cup)
        .after(2000ms)
        .moveTo(badge.centre())
        .scaleTo(2 * badge.height / 500)
        .over(800ms)
        .eased(ease::in<ease::elastic>)
        .thenRemove()
        .then(*this, [this] { completeLevel(); });
}

void Trophy::completeLevel() {
    sounds().sound("stun1");
    // The level and its reward are read before levelUp(), because currentLevel() follows the
    // player's record and would afterwards give the next level's row.
    const int level = player().games().level;
    const int reward = currentLevel().reward;
    analytics().resource({reward, "coin", "level", "level" + std::to_string(level)});
    player().levelUp(reward);
    analytics().progression("Complete", level, player().coin());
    contest::levelBadge().startPlay();
    engine.effectReward(reward, 2000ms);
    startPlay();
}

} // namespace MapUIs
