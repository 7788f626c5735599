#pragma once

#include "platform/Platform.h"

namespace GameUIs {

/// A row of boxes, one for each mob of the battle, lit for each that is frozen.
class Counter {
public:
    struct Score {
        int frozen = 0;
        int total = 0;
    };

    explicit Counter(std::function<Score()> getScore);

    /// Shows a box for each mob, none of them lit.
    void startPlay();
    void showCount() const;
    void setVisible(bool isShown) const { images.setVisible(isShown); }

private:
    void show(Score score) const;

    std::function<Score()> getScore;
    platform::Group images;
    std::vector<platform::Rect> boxes;
};

} // namespace GameUIs
