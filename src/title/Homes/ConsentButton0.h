#pragma once

#include "shell/Commons/OnOffButton.h"

namespace Homes {

/// A switch for the answer given on the consent board. An answer of the tracking prompt is the system's to
/// change, so with one of those, or with none, the button stays hidden.
class ConsentButton0 final : public Commons::OnOffButton {
public:
    explicit ConsentButton0(const Data::LayoutBox& box);

    void loadStatus() override;
    void setButtonVisible(bool isShown) override;
    void setEnabled(const std::optional<std::string>& answer);
};

} // namespace Homes
