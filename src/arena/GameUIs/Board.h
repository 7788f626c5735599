#pragma once

#include "stagekit/Commons/RowButton.h"
#include "stagekit/Commons/Screen.h"

namespace GameUIs {

/// The base of the arena's boards: pictures and rows of buttons that slide up from below the screen together.
class Board : public platform::Owner {
public:
    ~Board() override;

    /// Hides the board for a new battle.
    virtual void startPlay();

    /// At once, with the input off.
    void setVisible(bool isShown);
    /// Slides in or out. The input is off until it has arrived.
    void setBoardVisible(bool isShown);

    /// For every touch while the board is up.
    bool touchListener(const platform::Touch& touch);

protected:
    static constexpr int noRow = -1;

    explicit Board(Commons::Screen& battle);

    void addTitle(const std::string& name);
    /// Rows count from 1, downwards. `name` is a sequence of the sheet "button3".
    void addRow(std::string_view name, std::string labelKey);

    /// Just before it slides in.
    virtual void checkStatus() {}
    /// When it has slid out.
    virtual void hideBoard() {}

    virtual void beganTouch(platform::Point /*point*/) {}
    /// Lets go of a row that the finger has left.
    virtual void movedTouch(platform::Point point);
    virtual void endedTouch() {}
    virtual void canceledTouch() {}

    void setButtonEnabled(int index, bool isEnabled);
    void setButtonStatus(int index, bool isPressed) const;
    /// The input is off while a row is held.
    void setSelectedButton(int index, bool isHeld);
    /// Rows overlap, and the later one wins.
    int getPressedIndex(platform::Point point) const;
    int rowCount() const { return static_cast<int>(buttons.size()); }

    Commons::Screen& engine;
    platform::Group images; ///< All that slides.
    int selectedid = noRow;
    bool isCompleted = false;

private:
    struct Row {
        Commons::RowButton face;
        platform::Box box;
        bool isEnabled = true;
    };

    std::vector<Row> buttons;
};

} // namespace GameUIs
