#pragma once

#include "shell/Commons/OnOffButton.h"

namespace Homes {

/// A switch for the sound that shows its state by frame, within the one sequence "sound".
class SoundButton0 final : public Commons::OnOffButton {
public:
    explicit SoundButton0(const Data::LayoutBox& box);

    void loadStatus() override;
    void setEnabled(bool isOn);
};

} // namespace Homes
