/*
 * Plays the end of a battle as a chain of statuses. Units add to cost as they arrive; the status
 * coin then starts the pulse and lets a tap in. The tap leads to effect, which throws the coins in
 * bursts, and a timed step leads on to star, which sends the stars off and slides the board out.
 * These waits are animations on the coin picture, so cancelling its animations drops the steps
 * still to come.
 */
#include "arena/GameUIs/ResultBoard0.h"

#include "arena/GameUIs/Coin.h"
#include "shell/Services.h"
#include "stagekit/Widgets.h"

namespace GameUIs {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

// The tags let a resize be stopped by itself. The untagged waits of after() run on the same coin
// and have to go on.
constexpr const char* popTag = "resultAddUnit";
constexpr const char* readyTag = "coinStatusTag";

constexpr double coinGrowth = 1.5;
constexpr double costGrowth = 2;

/// The board is measured in playfield widths.
double unit() {
    return meta().pos.map.width;
}

} // namespace

// Later members are built from rowY and coin, so their order in the class matters. coinScale keeps
// the scale that fitWidth() gave the coin, and every resize is a multiple of it.
ResultBoard0::ResultBoard0(Commons::Screen& battle, Group unitGroup)
    : Board(battle), unitGroup(unitGroup), rowY(meta().pos.frame.y + 0.1 * meta().pos.frame.height + 0.15 * unit()),
      coin(
          sprites().getSprite("button", images, {meta().pos.frame.x, rowY}).setSequence("coin").fitWidth(0.2 * unit())),
      costText(newEmbossedText(images, {}, {coin.x() - 0.025 * unit(), rowY},
                               {.size = 0.1 * unit(), .emboss = Emboss{.highlight = black, .shadow = black}})),
      coinScale(coin.xScale()), stars({coin.x(), rowY + 3 * levelBadge().pos.image.width}) {
    coin.setAnchor(1, 0.5);
    costText.setAnchor(0, 0.5);
}

void ResultBoard0::startPlay() {
    Board::startPlay();
    // A cancelled resize may stop halfway, so the plain scales are put back as well.
    cancel(coin.setScale(coinScale));
    cancel(costText.setScale(1));
    stars.clear();
    status = Status::none;
    isArmed = false;
}

void ResultBoard0::checkStatus() {
    cost = 0;
    costText.setNumber(cost);
    setStatus(Status::ready);
}

void ResultBoard0::setStatus(Status next) {
    status = next;
    if (status == Status::coin) {
        pulse();
    } else if (status == Status::star) {
        payStars();
    }
}

void ResultBoard0::addUnit(int amount, Millis delay, bool isStar) {
    after(delay, [this, amount, isStar] { addCost(amount, isStar); });
}

void ResultBoard0::addCost(int amount, bool isStar) {
    sounds().sound("addCoin1");
    cost += amount;

    // A pop takes 50 + 400 = 450 ms, and the next unit may arrive sooner. The old shrinking is
    // stopped first, so that it does not work against the new one.
    cancel(popTag);
    costText.setNumber(cost).setScale(costGrowth);
    coin.setScale(coinGrowth * coinScale);
    resize(false, 50ms, 400ms, popTag);

    if (isStar) {
        stars.add();
    }
}

void ResultBoard0::pulse() {
    resize(true, 0ms, 300ms, readyTag);
    // The shrinking starts when the 300 ms of growth are over, so a round takes 800 ms. It then
    // starts itself again until the animations are cancelled.
    resize(false, 300ms, 500ms, readyTag).then(*this, [this] { pulse(); });
}

void ResultBoard0::beganTouch(Point /*point*/) {
    // Decided as the touch begins: one that began before the status was coin pays nothing, even if
    // it ends later.
    isArmed = isCompleted && status == Status::coin;
}

void ResultBoard0::endedTouch() {
    if (std::exchange(isArmed, false)) {
        pressButton();
    }
}

void ResultBoard0::canceledTouch() {
    isArmed = false;
}

void ResultBoard0::pressButton() {
    isCompleted = false;
    cancel(readyTag);
    cancel(popTag);
    resize(false, 0ms, 50ms, popTag);
    burst();
    setStatus(Status::effect);
}

std::vector<int> ResultBoard0::burstsOf(int amount) {
    constexpr int fullBurst = 20;

    std::vector<int> bursts;
    // An amount of 100 leaves rests of 100, 50, 25 and 5, which gives bursts of 20, 20, 20 and 5.
    // Above 40 the rest is halved, so large amounts need few bursts; 0 gives none.
    for (int rest = amount; rest > 0; rest = rest > 2 * fullBurst ? (rest + 1) / 2 : rest - fullBurst) {
        bursts.push_back(std::min(rest, fullBurst));
    }
    return bursts;
}

void ResultBoard0::burst() {
    constexpr Millis lead = 100ms;
    constexpr int burstMillis = 500;

    const Coin flying{unitGroup, {coin.x() - 0.075 * unit(), rowY}};
    Millis start = lead;
    Millis chime{};
    for (const int coins : burstsOf(cost)) {
        for (int made = 0; made < coins; ++made) {
            // Holds a copy of the coin's data, because it runs after burst() has returned.
            after(start + Millis(random(1, burstMillis)), [flying] { flying.fly(); });
        }
        after(chime, [] { sounds().sound("coin1"); });
        start += Millis(burstMillis);
        chime += 300ms;
    }
    after(lead, [] { coinCounter().refresh(); });
    // start has moved on by 500 ms for each burst. Four bursts begin at 100, 600, 1100 and 1600
    // ms, and the stars follow at 2100 + 100 = 2200 ms. Without coins they follow at 200 ms.
    after(start + lead, [this] { setStatus(Status::star); });
}

void ResultBoard0::payStars() {
    stars.fly();
    // With a cost above 0, three stars keep the board for 3000 ms and no stars for 2000 ms. With a
    // cost of 0 it leaves after 500 ms, whatever the stars.
    const Millis forStars = stars.size() > 0 ? stars.size() * 1000ms : 2000ms;
    after(cost > 0 ? forStars : Millis(500ms), [this] { setBoardVisible(false); });
}

void ResultBoard0::hideBoard() {
    sounds().sound("endResult1");
    engine.setStatus(Commons::Status::endGame);
}

Animation ResultBoard0::resize(bool isLarge, Millis delay, Millis time, const char* tag) const {
    animate(costText).after(delay).scaleTo(isLarge ? costGrowth : 1).over(time).tagged(tag);
    // The coin's animation is the one returned, so a step chained to the result follows the coin
    // and not the number.
    return animate(coin).after(delay).scaleTo((isLarge ? coinGrowth : 1) * coinScale).over(time).tagged(tag);
}

void ResultBoard0::after(Millis delay, std::function<void()> step) const {
    // An animation that changes nothing serves as the clock.
    animate(coin).over(delay).then(*this, std::move(step));
}

} // namespace GameUIs
