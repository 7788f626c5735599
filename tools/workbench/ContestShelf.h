#pragma once

#include "contest/MapUIs/Info0.h"
#include "contest/Maps/ContestMap.h"
#include "contest/Maps/PlayButton.h"
#include "shell/Commons/Selection.h"
#include "workbench/SkinStrip.h"

namespace workbench {

/// What the player browses and presses on the contest map: the strip, the centred skin's card, and the
/// "play" and "option" buttons.
class ContestShelf {
public:
    ContestShelf(Maps::ContestMap& engine, platform::Group layer);

    /// Shows everything, with `skin` in the middle.
    void startPlay(int skin);
    void hidePlay();
    void update(platform::Millis dt) { strip.update(dt); }
    void touchListener(const platform::Touch& touch);

    Maps::ContestMap::UserSkin centred() const { return {strip.centredPosition(), strip.centred()}; }

private:
    enum Target { onPlay, onOption, onStrip };

    int getPressedIndex(platform::Point point) const;
    void showSkin(int skin);

    Maps::ContestMap& engine;
    SkinStrip strip;
    MapUIs::Info0 info;
    Maps::PlayButton play;
    Commons::PressButton option;
    Commons::Selection selection;
};

} // namespace workbench
