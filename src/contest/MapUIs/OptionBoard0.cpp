/*
 * Builds the board's switches and sliders and passes their changes on to the stored options. Each
 * slider has two callbacks: one stores and reports its value, and the other updates what the board
 * shows of it, a number of seconds or the size of the sample pad. The pad is not one of the
 * panel's images, so the opening and closing steps show and hide it themselves.
 */
#include "contest/MapUIs/OptionBoard0.h"

#include "contest/Services.h"
#include "shell/Commons/OnOffButton.h"
#include "shell/Data/AdsManager.h"

#include <fmt/core.h>

namespace MapUIs {

using namespace platform;
using namespace shell;
using contest::metrics;

namespace {

constexpr int coolRow = 0;
constexpr int stunRow = 1;
constexpr int speedRow = 2;
constexpr int stickRow = 3;

/// In the boards' unit, below the centre.
constexpr double heightOf(int row) {
    // Row 0 lies at -6.5 and row 3 at 2.5, which leaves room for the pad at 6.75 on a board that
    // ends at 9.
    return -6.5 + 3 * row;
}

/// An answer to the system's tracking prompt can only be changed in the system's settings.
bool canChangeConsent() {
    const auto& answer = profile().options().consent;
    // With any other answer the board has no consent button.
    return answer == "consent" || answer == "not";
}

} // namespace

OptionBoard0::OptionBoard0(Maps::ContestMap& engine)
    : PanelBoard({10, 18}), engine(engine), soundButton(metrics().squareAt(-4, -8)),
      consentButton(metrics().squareAt(-2.5, -8)), dpad(2.4 * metrics().pos.ui) {
    const double unit = meta().unitSize;
    using Commons::OnOffButton;
    addButton<OnOffButton>([](OnOffButton& sound) { toggle(sound); }, "sound", Data::Option::sound, soundButton);
    addSlider("stick", stickRow, {.min = 0.5, .max = 1.9, .gap = 0.1, .initial = 1});
    addSlider("stun", stunRow, {.min = 300, .max = 1000, .gap = 100, .initial = 500});
    addSlider("cool", coolRow, {.min = 500, .max = 2000, .gap = 100, .initial = 1000});
    // Speeds are in screen lengths: a `unitSize` of 64 gives 64 to 192 in steps of 6, starting at
    // 128.
    addSlider("speed", speedRow, {.min = unit, .max = 3 * unit, .gap = std::floor(unit / 10), .initial = 2 * unit});
    if (canChangeConsent()) {
        const auto toggleConsent = [](OnOffButton& consent) {
            toggle(consent);
            // Ads are loaded anew, after the option has changed.
            ads().loadData();
        };
        addButton<OnOffButton>(toggleConsent, "consent", Data::Option::consent, consentButton, contest::buttonSheet);
    }
    // Left empty here, and filled by `moveSizeButton` from the slider's value.
    coolValue = addText("", 0, coolRow);
    stunValue = addText("", 0, stunRow);
    dpad.setPos(metrics().at(0, 6.75));
}

void OptionBoard0::addSlider(const std::string& name, int row, Commons::SizeButton::Values values) {
    const double ui = metrics().pos.ui;
    // Half a row below the label, so that the slider lies midway between two lines of text.
    const Point centre = metrics().at(0, heightOf(row) + 1.5);
    // The same `name` is the text's key, the button's name and what `moveSizeButton` tells the
    // sliders apart by, so these must change together.
    addText(script(name), -4, row);
    const auto store = [](const Commons::SizeButton& slider) {
        analytics().design("option:" + slider.name(), slider.getValue());
        contest::player().setOption(slider.name(), slider.getValue());
    };
    // The list only refers to the sliders and does not own them. The callback copies `name`, since
    // the parameter may be gone when the slider moves.
    sliders.emplace_back(addButton<Commons::SizeButton>(store, name, Box{centre.x, centre.y, 8.5 * ui, 0.1 * ui},
                                                        0.75 * ui, values,
                                                        [this, name](double value) { moveSizeButton(name, value); }));
}

Text OptionBoard0::addText(const std::string& words, double across, int row) {
    // An opaque edge would fill the gaps in the Korean letters.
    constexpr Color edge = grey(0.9, 0.2);
    const TextStyle style{.size = 0.85 * metrics().pos.ui, .emboss = Emboss{edge, edge}};
    return addImage(newText({}, words, metrics().at(across, heightOf(row)), style).setAnchor(0, 0.5));
}

void OptionBoard0::beforeBoard() {
    dpad.startPlay();
    dpad.setVisible(true);
    for (Commons::SizeButton& slider : sliders) {
        slider.startPlay();
    }
}

void OptionBoard0::afterBoard() {
    // The pad is hidden for good only once the board has gone; `pressClose` starts its fade
    // alongside the board's own exit.
    dpad.setVisible(false);
    engine.setStatus(Maps::ContestMap::Status::doing);
}

void OptionBoard0::pressClose() {
    dpad.fadeOut();
    dismiss();
}

void OptionBoard0::moveSizeButton(const std::string& name, double value) const {
    if (name == "stick") {
        // The sample pad shows the chosen size at once, before the value is stored.
        dpad.setScale(value);
    } else if (name == "cool" || name == "stun") {
        (name == "cool" ? coolValue : stunValue).setText(fmt::format("{:.1f} sec", value / 1000));
    }
}

void OptionBoard0::toggle(Commons::OnOffButton& button) {
    profile().changeOption(button.option());
    // Must follow the change, so that the button shows the new state.
    button.loadStatus();
    sounds().sound("button1");
}

} // namespace MapUIs
