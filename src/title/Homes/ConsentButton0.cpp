/*
 * Shows the stored consent answer as one of two frames, and lets itself be shown only for the
 * answers "consent" and "not".
 */
#include "title/Homes/ConsentButton0.h"

#include "shell/Services.h"

namespace Homes {

using shell::user;

ConsentButton0::ConsentButton0(const Data::LayoutBox& box) : OnOffButton("consent", Data::Option::consent, box) {
    image.setSequence(name());
    loadStatus();
}

void ConsentButton0::loadStatus() {
    setEnabled(user().options().consent);
}

void ConsentButton0::setButtonVisible(bool isShown) {
    if (const auto& answer = user().options().consent; answer == "consent" || answer == "not") {
        OnOffButton::setButtonVisible(isShown);
    } else {
        setVisible(false);
    }
}

void ConsentButton0::setEnabled(const std::optional<std::string>& answer) {
    // A missing answer compares unequal to "not", so it gets frame 1, as "consent" does.
    image.setFrame(answer == "not" ? 2 : 1);
}

} // namespace Homes
