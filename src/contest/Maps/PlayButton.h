#pragma once

#include "contest/Commons/MoveButton.h"
#include "contest/Services.h"

namespace Maps {

/// Offers "play" for a skin that the player owns, and "buy" for any other.
class PlayButton : public Commons::MoveButton {
public:
    /// `box` must outlive the button.
    explicit PlayButton(const Data::LayoutBox& box) : MoveButton("play", box, contest::buttonSheet) {}

    void startPlay() override { setStatus(1); }

    /// Takes the player's entry for the skin.
    void setStatus(int entry) {
        status = entry;
        image.setSequence(isPlay() ? "play" : "buy");
    }

    bool isPlay() const { return status > 0; }

private:
    int status = 1;
};

} // namespace Maps
