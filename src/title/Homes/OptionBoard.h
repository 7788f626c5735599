#pragma once

#include "shell/Commons/ModalBoard.h"

#include <array>

namespace Homes {

class UIManager;

/// Offers three button layouts, and stores the one that is touched as the option "button".
class OptionBoard final : public Commons::ModalBoard {
public:
    /// Registers the layouts' pictures, which the game's start-up leaves out.
    static void addSheet();

    explicit OptionBoard(UIManager& engine);

    bool touchListener(const platform::Touch& touch);

private:
    static constexpr int layoutCount = 3;

    void beforeBoard() override;
    void pressButton(int index) override;
    void afterBoard() override;
    void selectLayout(int layout);

    UIManager& engine;
    Data::LayoutBox closeButton;
    std::array<Data::LayoutBox, layoutCount> layoutBoxes;
    std::array<platform::Sprite, layoutCount> layoutImages;
    int selectedIndex = Commons::Selection::none;
};

} // namespace Homes
