/*
 * Shows the stored sound option as a frame, 2 for on and 1 for off, read again at each loadStatus.
 */
#include "title/Homes/SoundButton0.h"

#include "shell/Services.h"

namespace Homes {

SoundButton0::SoundButton0(const Data::LayoutBox& box) : OnOffButton("sound", Data::Option::sound, box) {
    image.setSequence(name());
    loadStatus();
}

void SoundButton0::loadStatus() {
    setEnabled(shell::user().options().sound);
}

void SoundButton0::setEnabled(bool isOn) {
    image.setFrame(isOn ? 2 : 1);
}

} // namespace Homes
