/*
 * Picks the sprite's sequence from a saved option; `setToggled` changes the look alone, not the
 * profile.
 */
#include "shell/Commons/OnOffButton.h"

#include "shell/Services.h"

namespace Commons {

OnOffButton::OnOffButton(std::string name, Data::Option option, const Data::LayoutBox& box, std::string_view sheet)
    : PressButton(std::move(name), box, sheet), shown(option) {
    // The base constructor cannot reach this override, so the first look is set here.
    OnOffButton::loadStatus();
}

void OnOffButton::loadStatus() {
    setToggled(shell::profile().getOption(shown));
}

void OnOffButton::setToggled(bool isOn) {
    toggled = isOn;
    image.setSequence(name() + (isOn ? "On" : "Off"));
}

} // namespace Commons
