/*
 * Runs the lobby as a chain of timed phases. `update` adds up the frame times and, when a phase is
 * over, `setStatus` enters the next one and does its opening work. Entrants arrive through timers
 * of their own, and `countEntrant` keeps the list, the head count and the prize in step. The last
 * two phases save the contest with its fee and then tell the map screen to change. The timers
 * share one tag, by which `clearSelf` stops them.
 */
#include "contest/MapUIs/MapBoard0.h"

#include "contest/Services.h"

#include <fmt/core.h>

namespace MapUIs {

using namespace platform;
using namespace shell;
using contest::metrics;
using contest::player;

namespace {

constexpr const char* tag = "mapBoardTag";
constexpr Millis gatheringTime = 2500ms;
constexpr Millis phaseTime = 2000ms;
constexpr int framesPerMap = 3;

/// The y of a line of text, counted from 0, below the player's figure or above it.
double lowerLine(int line) {
    return meta().y0 + meta().sh / 4 + line * 1.5 * metrics().pos.ui;
}

double upperLine(int line) {
    return lowerLine(line) - meta().sh / 2;
}

} // namespace

MapBoard0::MapBoard0(Maps::ContestMap& engine) : engine(engine), fee(engine.fee()) {
    setMap(1);
    mapImage.hide();
    initTexts();
    // Needs the texts, since counting the player writes into them, and must come before
    // `setStatus` starts the draw, so that the player's skin is first in the list.
    enterPlayer();
    setStatus(Status::skin);
}

void MapBoard0::update(Millis dt) {
    if (status == Status::done) {
        return;
    }
    timesum += dt;
    // `setStatus` sets `timesum` back to 0, so each phase is timed from its own start: the map
    // phase begins after about 4500 ms, and the contest is saved after about 6500 ms.
    if (timesum + timeTolerance >= (status == Status::skin ? gatheringTime : phaseTime)) {
        setStatus(nextOf(status));
    } else if (status == Status::map && ++index % framesPerMap == 0) {
        // `index` only rises in the map phase, so this runs on every third frame of it. The draw
        // may repeat the map that is already up.
        setMap(random(1, maxMap));
    }
}

MapBoard0::Status MapBoard0::nextOf(Status phase) {
    switch (phase) {
    case Status::skin:
        return Status::close;
    case Status::close:
        return Status::map;
    case Status::map:
        return Status::complete;
    case Status::complete:
    case Status::done:
        break;
    }
    return Status::done;
}

void MapBoard0::clearSelf() {
    // From here on `update` returns at once and leaves the removed images alone.
    status = Status::done;
    cancel(tag);
    for (const Object image :
         {Object(mapImage), Object(attendtext), Object(attendscore), Object(winningtext), Object(winningscore)}) {
        image.remove();
    }
    for (const Maps::Attendant& figure : std::exchange(figures, {})) {
        figure.clearSelf();
    }
    skins.clear();
}

void MapBoard0::initTexts() {
    const double ui = metrics().pos.ui;
    const auto add = [ui](const std::string& words, double across, int line) {
        const Point at{meta().x0 + across * ui, lowerLine(line)};
        return newText({}, words, at, {.size = 0.75 * ui, .emboss = Emboss{black, black}}).hide();
    };
    attendtext = add(script("attend"), -0.5, 0).setAnchor(1, 0.5);
    attendscore = add("0", 0.5, 0).setAnchor(0, 0.5);
    winningtext = add(script("winning"), 0, 1);
    winningscore = add("0", 0, 2);
}

void MapBoard0::enterPlayer() {
    const auto [position, skin] = engine.getUserSkin();
    const Maps::Attendant& figure = figures.emplace_back(position, 6 * metrics().pos.ui, skin);
    figure.moveUnit(metrics().at(0, 1), 1000ms, ease::in<ease::elastic>);
    figure.scaleUnit(3 * metrics().pos.ui, 1000ms);
    sounds().sound("playButton1");
    countEntrant(player().games().skin);
}

void MapBoard0::setStatus(Status next) {
    status = next;
    timesum = {};
    index = 0;
    switch (status) {
    case Status::skin:
        attendtext.show();
        attendscore.show();
        drawEntrants();
        break;
    case Status::close:
        announcePrize();
        break;
    case Status::map:
        break;
    case Status::complete:
        startContest();
        break;
    case Status::done:
        engine.setStatus(Maps::ContestMap::Status::change);
        break;
    }
}

void MapBoard0::drawEntrants() {
    const Data::ContestLevel& level = contest::currentLevel();
    maxMap = level.map;
    for (int left = random(level.rivals.lowest, level.rivals.highest); left > 0; --left) {
        // An entrant is counted after start and fade together, at most 2000 + 1000 = 3000 ms. That
        // can be later than the 2500 ms of gathering, but is well before the contest is saved.
        const Millis start(random(0, 2000));
        const Millis fadeTime(random(500, 1000));
        const int skin = random(1, Data::ContestMetrics::maxCounts.skin);
        timer(fadeTime)
            .after(start)
            .tagged(tag)
            .onStart(*this, [this, skin, fadeTime] { addEntrant(skin, fadeTime); })
            .then(*this, [this, skin] {
                sounds().sound("skin1");
                countEntrant(skin);
            });
    }
}

void MapBoard0::addEntrant(int skin, Millis fadeTime) {
    const double margin = meta().unitSize / 4;
    // Keeps figures in the upper half: with a `unitSize` of 40 the margin is 10, so they stay 10
    // from the sides, 40 from the top and 10 above the centre.
    const Point at{randomWhole(meta().pos.frame.left() + margin, meta().pos.frame.right() - margin),
                   randomWhole(meta().pos.screen.top() + 4 * margin, meta().y0 - margin)};
    figures.emplace_back(at, meta().unitSize, skin, engine.baseGroup(), 0).alphaUnit(fadeTime, 1);
}

void MapBoard0::countEntrant(int skin) {
    skins.push_back(skin);
    const int count = static_cast<int>(skins.size());
    attendscore.setNumber(count);
    // The prize is worked out anew from the whole count, so rounding does not add up: 15 entrants
    // at a fee of 2.5 make 37.
    winningscore.setNumber(static_cast<int>(std::floor(count * fee)));
    // One who arrives after the announcement still takes part.
    if (status != Status::skin) {
        player().saveUnit(skins);
    }
}

void MapBoard0::announcePrize() {
    for (const Text text : {winningtext.setY(upperLine(0)), winningscore.setY(upperLine(1))}) {
        animate(text.show()).scaleTo(2).over(200ms).eased(ease::in<ease::back>);
    }
    sounds().sound("winningPrize1");
    player().saveUnit(skins);
    // The wait here, the wait in `lowerPrize` and the drop take 500 + 500 + 1000 ms, which just
    // fills the 2000 ms of the phase.
    timer(500ms).tagged(tag).then(*this, [this] { lowerPrize(); });
}

void MapBoard0::lowerPrize() {
    const auto drop = [](Text text, int line) {
        return animate(text).after(500ms).yTo(lowerLine(line)).over(1000ms).eased(ease::in<ease::elastic>);
    };
    drop(winningtext, 1);
    drop(winningscore, 2).then([] { sounds().sound("stun2"); });
}

void MapBoard0::setMap(int number) {
    mapImage.remove();
    const Point at{meta().x0, meta().y0 - 0.15 * meta().sh};
    mapImage = newImage(engine.baseGroup(), fmt::format("Res/Maps/{}.png", number), at).fitWidth(10 * metrics().pos.ui);
    // `map` keeps the number on show, which is the one that `startContest` saves. A repeated draw
    // makes no sound.
    if (std::exchange(map, number) != number) {
        sounds().sound("map1");
    }
}

void MapBoard0::startContest() {
    // Pays the fee and saves the entry, so it must run once per contest; `setStatus` calls it on
    // entering the phase.
    player().startGame(map, static_cast<int>(skins.size()), fee);
    animate(mapImage).after(500ms).blink(200ms).onStart([] { sounds().sound("selectedMap1"); });
    timer(1000ms).tagged(tag).then(*this, [this] {
        cancel(mapImage);
        // The blink may be stopped while the image is faint, so full opacity is put back.
        mapImage.setAlpha(1);
    });
}

} // namespace MapUIs
