#pragma once

#include "shell/Commons/PressButton.h"
#include "shell/Data/Profile.h"

namespace Commons {

/// A button that shows one of the player's options, as its name followed by "On" or "Off".
class OnOffButton : public PressButton {
public:
    OnOffButton(std::string name, Data::Option option, const Data::LayoutBox& box, std::string_view sheet = "unit");

    void loadStatus() override;
    void setToggled(bool isOn);
    bool isToggled() const { return toggled; }
    Data::Option option() const { return shown; }

private:
    Data::Option shown;
    bool toggled = false;
};

} // namespace Commons
