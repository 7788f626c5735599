#pragma once

#include "platform/Platform.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The fold-out menu of sound, steering and language. In the battle it is a pause face, and does not open.
class Option : public platform::Owner {
public:
    static constexpr std::string_view key = "option";

    /// The entries count from 1, and the first is the gear or the pause face.
    static constexpr int optionCount = 4;

    Option();

    void startPlay(Region where);
    void endPlay();

    /// The last visible entry under the point, or -1.
    int getButtonIndex(platform::Point point) const;
    /// Returns false when the menu is not ready for it.
    bool pressButton(int index);

private:
    platform::Sprite entry(int index) const { return entries.at(index - 1); }
    void setFold(bool isOpen);
    void loadFrames() const;
    void openInputAfter(platform::Animation wait);

    std::array<platform::Sprite, optionCount> entries;
    Region region = Region::home;
    bool isFold = false; ///< True while the menu is folded out.
    bool isCompleted = false;
};

} // namespace Commons
