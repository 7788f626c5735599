/*
 * Runs the contest's map as a state machine. Changes go through setStatus(), and the status then
 * decides what updateFrame() advances and where touchListener() sends a touch. A contest goes from
 * doing through lobby and change to result; the shelf, hidden on entering the lobby, comes back
 * when addPoint() shows the map again. New points can fill the trophy, and then the level status
 * comes before the return to doing.
 */
#include "workbench/ContestScreen.h"

#include "contest/Maps/Clear0.h"
#include "hub/MapUIs/Effects.h"
#include "shell/Program.h"
#include "shell/Scenes/SceneShell.h"

namespace workbench {

using namespace platform;
using namespace shell;
using contest::player;

namespace {

constexpr int fullFee = 100;

/// In the bottom left corner, which the entrants leave free.
Box purseBox() {
    // With a counter 40 high, the margin is 10 and the box is 140 by 40, so its centre lies 80 to
    // the right of the area's left edge and 30 above its bottom.
    const Box& counter = meta().uis.coin;
    const double margin = counter.height / 4;
    const Size size{3.5 * counter.height, counter.height};
    const Box& safe = meta().pos.screen;
    return {safe.left() + margin + size.width / 2, safe.bottom() - margin - size.height / 2, size.width, size.height};
}

/// Whole tens from a small range, so that ties are common.
double drawScore() {
    return 10 * random(1, 30);
}

} // namespace

// The boards receive this screen while it is still being built, so the ground and the coin
// counter, which they can reach through it, are declared ahead of them.
ContestScreen::ContestScreen(Group view)
    : ground(newGroup(view)), shelf(*this, newGroup(view)), coinCounter(meta().uis.coin, [this] { pressPlus(); }),
      purse(purseBox()), trophy(*this), optionBoard(*this), addBoard(*this), skinBoard(*this) {
    const Image hall = newImage(ground, "Res/Contest/hall.png", meta().centre());
    hall.fitWidth(std::max(hall.width(), meta().aw));
    // Larger than the screen, so that it hears of a touch that ends on the very edge.
    const Rect base = newRect(ground, meta().pos.frame).setFill(transparent).setScale(2);
    base.onTouch(*this, [this](const Touch& touch) { return touchListener(touch); });
}

void ContestScreen::readyPlay() {
    clock.restart();
    // The last run may have ended between a contest and its level-up.
    checkLevel();
}

void ContestScreen::updateFrame() {
    const Millis dt = clock.tick();
    if (status == Status::lobby) {
        lobby->update(dt);
    } else if (status == Status::result) {
        resultBoard->update(dt);
    } else if (status == Status::doing) {
        shelf.update(dt);
    }
}

void ContestScreen::setStatus(Status next) {
    status = next;
    switch (next) {
    case Status::doing:
        player().clearSend();
        break;
    case Status::option:
        optionBoard.setBoardVisible(true);
        break;
    case Status::add:
        addBoard.setBoardVisible(true);
        break;
    case Status::ads:
        ads().setEngine(*this);
        ads().setStatus(Data::AdsManager::Status::reward);
        break;
    case Status::skin:
        skinBoard.setBoardVisible(true);
        break;
    case Status::buy:
        shelf.hidePlay();
        skinEffect.emplace(*this);
        break;
    case Status::afterSkin:
        // Until this fires the status stays afterSkin, in which touches are passed on to nothing.
        // skinEffect must still hold its value by then, since the new skin's index is read from
        // it.
        timer(500ms).then(*this, [this] {
            shelf.startPlay(skinEffect->index());
            setStatus(Status::doing);
        });
        break;
    case Status::lobby:
        enterLobby();
        break;
    case Status::change:
        playContest();
        break;
    case Status::level:
        shelf.hidePlay();
        trophy.effectLevel();
        break;
    case Status::waitSkin:
    case Status::result:
        break;
    }
}

Maps::ContestMap::Sizes ContestScreen::size() const {
    return {.small = meta().sh / 8, .large = meta().sh / 4};
}

double ContestScreen::fee() const {
    // With 60 coins the fee is 60, with 250 it is 100, and with none it is 0.
    return std::min(fullFee, player().coin());
}

// More than a getter: it also stores the centred skin as the player's.
Maps::ContestMap::UserSkin ContestScreen::getUserSkin() {
    const UserSkin chosen = shelf.centred();
    player().setSkin(chosen.skin);
    return chosen;
}

void ContestScreen::addPoint(int points) {
    player().addTrophy(points);
    // Brings back the badge, counter, trophy and shelf that enterLobby() hid. It must come before
    // checkLevel(), which may hide the shelf again.
    showMap();
    checkLevel();
}

void ContestScreen::effectReward(int /*amount*/, Millis time) {
    // Entering the level status hid the shelf, so it returns here. The status itself changes only
    // when the timer below fires.
    if (status == Status::level) {
        shelf.startPlay(player().games().skin);
    }
    coinCounter.refresh();
    MapUIs::effectCoinRain();
    timer(time).then(*this, [this] { setStatus(Status::doing); });
}

void ContestScreen::completeAds(bool isRewarded) {
    if (isRewarded) {
        player().addCoin(costs.add, "ads", "reward");
        effectReward(costs.add, 2000ms);
    } else {
        setStatus(Status::doing);
    }
}

bool ContestScreen::touchListener(const Touch& touch) {
    switch (status) {
    case Status::doing:
        shelf.touchListener(touch);
        return true;
    case Status::option:
        return optionBoard.touchListener(touch);
    case Status::add:
        return addBoard.touchListener(touch);
    case Status::skin:
        return skinBoard.touchListener(touch);
    case Status::waitSkin:
        return skinEffect->touchListener(touch);
    case Status::result:
        return resultBoard->touchListener(touch);
    default:
        return true;
    }
}

void ContestScreen::pressPlus() {
    // The board opens only from the browsing state, so a press on the plus cannot break into a
    // lobby, a ranking or another board.
    if (status == Status::doing) {
        setStatus(Status::add);
    }
}

void ContestScreen::showMap() {
    contest::levelBadge().startPlay();
    coinCounter.startPlay();
    trophy.startPlay();
    shelf.startPlay(player().games().skin);
}

void ContestScreen::checkLevel() {
    setStatus(trophy.isFull() ? Status::level : Status::doing);
}

void ContestScreen::enterLobby() {
    lobby.emplace(*this);
    contest::levelBadge().setVisible(false);
    coinCounter.setVisible(false);
    trophy.setVisible(false);
    shelf.hidePlay();
    purse.setCount(player().coin());
    purse.startPlay();
}

/// The entrants sweep by one after another, while the fee leaves the purse. Then the ranking rolls.
void ContestScreen::playContest() {
    constexpr Millis betweenSweeps = 100ms;
    constexpr Millis longestSweep = 1000ms;
    lobby->clearSelf();
    purse.startPlay();

    std::vector<Maps::Result> results;
    // The first of the entered units gets the player's id, and the others count up from it.
    int unitid = Maps::Result::playerId;
    for (const int skin : player().games().entry.units) {
        timer(results.size() * betweenSweeps).then(*this, [skin] { Maps::Clear0{skin}; });
        results.push_back({.unitid = unitid++, .unitType = skin, .score = drawScore()});
    }
    // With five entrants the sweeps start at 0 to 400 ms and the ranking follows at 1500 ms. The
    // results are captured by copy, since the local vector is gone by then.
    timer(results.size() * betweenSweeps + longestSweep).then(*this, [this, results] {
        purse.setVisible(false);
        // Must be made before the status changes, since updateFrame() and touchListener()
        // dereference it while the status is result.
        resultBoard.emplace(*this, results);
        setStatus(Status::result);
    });
}

void startContest() {
    contest::initDataManager();
    // No title asks for consent here, so the ads start without personalising; the option board can change that.
    if (!player().options().consent) {
        player().setOptions(&Data::Options::consent, "not");
        ads().loadData();
        ads().initAds();
    }
    const auto makeManager = [](Group view) { return std::make_unique<ContestScreen>(view); };
    addScene("Scenes.Contest", std::make_unique<Scenes::SceneShell>(makeManager));
    gotoScene("Scenes.Contest");
}

} // namespace workbench
