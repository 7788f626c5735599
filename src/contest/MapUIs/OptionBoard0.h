#pragma once

#include "contest/Commons/DPad.h"
#include "contest/Commons/PanelBoard.h"
#include "contest/Commons/SizeButton.h"
#include "contest/Maps/ContestMap.h"
#include "shell/Commons/OnOffButton.h"
#include "shell/Data/Profile.h"

namespace MapUIs {

/// The contest map's options: sound, consent to personalised ads, and four sliders for the controls.
/// A slider's value is stored and reported when the finger leaves it.
class OptionBoard0 final : public Commons::PanelBoard {
public:
    explicit OptionBoard0(Maps::ContestMap& engine);

private:
    /// `row` counts from 0.
    void addSlider(const std::string& name, int row, Commons::SizeButton::Values values);
    platform::Text addText(const std::string& words, double across, int row);

    void beforeBoard() override;
    void afterBoard() override;
    void pressClose() override;
    void moveSizeButton(const std::string& name, double value) const;
    static void toggle(Commons::OnOffButton& button);

    Maps::ContestMap& engine;
    Data::LayoutBox soundButton;
    Data::LayoutBox consentButton;
    std::vector<std::reference_wrapper<Commons::SizeButton>> sliders;
    platform::Text coolValue;
    platform::Text stunValue;
    Commons::DPad dpad;
};

} // namespace MapUIs
