#pragma once

#include "platform/Platform.h"
#include "shell/Commons/Selection.h"
#include "shell/Data/LayoutBox.h"

#include <array>

namespace Homes {

class UIManager;

/// A panel that slides down over the title and asks the player for a rating. It shows as soon as it is made.
class RateBoard : public platform::Owner {
public:
    explicit RateBoard(UIManager& engine);

    /// Takes every touch, and answers those that come while it stands still.
    bool touchListener(const platform::Touch& touch);
    void clearSelf() const { panel.remove(); }

private:
    enum Answer { yes = 1, no, later };

    void initImages();
    /// Draws a row beneath `top`, with the text whose key is "review" followed by `name`.
    Data::LayoutBox addRow(const std::string& name, double top, double height, platform::Color textColor) const;
    void setBoardVisible(bool isShown);
    void handleAnswer() const;

    UIManager& engine;
    platform::Group panel;
    std::array<Data::LayoutBox, 3> answerRows;
    Commons::Selection selection;
    int target = Commons::Selection::none;
    bool isCompleted = false;
};

} // namespace Homes
