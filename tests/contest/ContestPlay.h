#pragma once

#include "contest/Services.h"
#include "support/Play.h"

#include <gmock/gmock.h>

namespace contest_test {

/// The workbench's contest map, ready for touches.
class ContestPlay : public support::Play {
public:
    explicit ContestPlay(const std::string& record = "{}", drive::DeviceTraits traits = {})
        : Play("contest", std::move(traits), {{"contestfile.json", record}}) {
        run(600ms);
    }

    platform::Value record() const { return saved("contestfile.json"); }
    int number(std::string_view field) const { return record()[field].whole().value_or(-1); }
    bool shows(std::string_view text) const { return look().text(text).has_value(); }

    /// Taps a button, and waits for a board to come or go.
    void press(std::string_view button) {
        tapSprite(button);
        run(550ms);
    }

    /// The "play" button: the eyes have a sequence of that name too.
    void pressPlay() { tap(shell::meta().uis.playButton.centre()); }

    /// Drags the strip on by about so many skins, and lets it settle.
    void scroll(double skins) {
        const platform::Point to{320 - skins * shell::meta().sw / 5, 400};
        down({320, 400});
        move(to);
        up(to);
        run(600ms);
    }

    /// Whether the map takes touches: the option board opens. It is closed again.
    bool isDoing() {
        tap(shell::meta().uis.pause.centre());
        run(550ms);
        const bool isOpen = shows(shell::script("stick"));
        if (isOpen) {
            press("close");
        }
        return isOpen;
    }
};

} // namespace contest_test
