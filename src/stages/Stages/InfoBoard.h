#pragma once

#include "platform/Platform.h"

namespace Stages {

/// Describes the stage in focus: its number, its mob, what one such mob pays, and the stars that open the next.
class InfoBoard {
public:
    InfoBoard();

    /// Shows the record's stage.
    void startPlay();
    void setVisible(bool isShown) const { images.setVisible(isShown); }
    void loadLang() const;
    /// A locked stage gives away nothing but its number.
    void setMob(int number);

private:
    void showInfo() const;

    platform::Group images;
    platform::Text level;
    platform::Text name;
    platform::Text reward;
    platform::Text cost;
    platform::Text needs;
    platform::Text count;
    int stage = 1;
};

} // namespace Stages
