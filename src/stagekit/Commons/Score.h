#pragma once

#include "platform/Platform.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The bar of stars towards the next stage.
class Score : public platform::Owner {
public:
    static constexpr std::string_view key = "score";

    Score();

    /// Takes the record's stars. It shows everywhere but in the battle.
    void startPlay(Region region);
    /// Takes the record's stars, and lets the bar glide there.
    void refresh();

    /// Shows the bar as it was before the battle, for the result's stars to arrive in.
    void readyResult();
    /// Counts stars that have arrived. They are in the record already, and the bar never passes it.
    void addScore(int stars);

    void setVisible(bool isShown);

private:
    void reload();
    void redraw(platform::Millis time = {});

    platform::Group images;
    platform::Rect bar;
    platform::Text text;
    int count = 0;
    int gap = 1; ///< The goal.
};

} // namespace Commons
