#pragma once

#include "contest/Commons/ScoreUI.h"

namespace MapUIs {

/// A coin counter that only shows: it has no button.
class Coin0 : public Commons::ScoreUI {
public:
    explicit Coin0(const Data::LayoutBox& box);

    /// Shows the counter, which counts its way to the saved coins.
    void startPlay();

private:
    void sound() override;
};

} // namespace MapUIs
