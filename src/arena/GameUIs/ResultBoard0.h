#pragma once

#include "arena/GameUIs/Board.h"
#include "arena/GameUIs/StarRow.h"

namespace GameUIs {

/// Adds up the coins and stars of the frozen mobs that fly into it, pays them out on a tap, and then ends the
/// battle with "endGame". It only shows the pay, which is in the record already.
class ResultBoard0 final : public Board {
public:
    enum class Status { none, ready, coin, effect, star };

    /// The burst's coins fly in `unitGroup`.
    ResultBoard0(Commons::Screen& battle, platform::Group unitGroup);

    /// Also takes away the stars and whatever is still to come of the last battle.
    void startPlay() override;

    /// A mob has set off for the coin, and arrives after `delay`.
    void addUnit(int amount, platform::Millis delay, bool isStar);

    /// The owner gives `coin` when the last mob's flight is over; the others follow by themselves.
    void setStatus(Status next);

    /// Where the mobs fly to.
    double coinRow() const { return rowY; }
    /// A wait on this picture ends with the board.
    platform::Object coinImage() const { return coin; }

    /// How many coins each burst has. They are a picture of the amount, not the amount.
    static std::vector<int> burstsOf(int amount);

private:
    void checkStatus() override;
    void hideBoard() override;
    void beganTouch(platform::Point point) override;
    void endedTouch() override;
    void canceledTouch() override;

    void addCost(int amount, bool isStar);
    void pulse();
    void pressButton();
    void burst();
    void payStars();

    /// Scales the coin and the number together, to their pulse size or back.
    platform::Animation resize(bool isLarge, platform::Millis delay, platform::Millis time, const char* tag) const;
    void after(platform::Millis delay, std::function<void()> step) const;

    platform::Group unitGroup;
    double rowY;
    platform::Sprite coin;
    platform::Text costText;
    double coinScale;
    StarRow stars;

    Status status = Status::none;
    int cost = 0;
    bool isArmed = false; ///< The touch that will pay out has begun.
};

} // namespace GameUIs
