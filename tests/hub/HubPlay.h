#pragma once

#include "support/Play.h"

#include <gmock/gmock.h>

namespace hub_test {

/// A player's saved progress.
struct Progress {
    int level = 1;
    int coin = 1000;
    int fruit = 4; ///< The open kinds.
    int stock = 0; ///< Of each of them.
    int tutorial = 4;
};

/// The hub between an empty title and an empty battle. It starts on the title.
class HubPlay : public support::Play {
public:
    explicit HubPlay(const Progress& progress = {}, drive::DeviceTraits traits = {});

    /// Opens the hub, and forgets the events so far.
    void enter();
    /// As a battle would, while the hub is away.
    static void completeMissions();

    /// The kinds whose pictures are within the stall, from left to right.
    std::vector<int> kindsInStall() const;
    void drag(double distance);
    /// Taps the sell button beneath a kind's picture.
    void sell(int kind);
    void buy(int item);
    void tapCoinPlus();
    /// From "doing" to the start of the video, or to the refusal.
    void askForVideo();
    /// Whether the strip follows a finger, as it does only in "doing". It is left where it was.
    bool isDoing();

    bool shows(std::string_view text) const { return look().text(text).has_value(); }
    std::optional<drive::Seen> arrow() const { return look().picture("Res/UIs/arrow.png"); }
    /// The level badge's number.
    std::optional<drive::Seen> badge() const;
    int game(std::string_view field) const { return saved("gamefile.json")[field].whole().value_or(-1); }
};

} // namespace hub_test
