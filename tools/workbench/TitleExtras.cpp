/*
 * Runs the title with four buttons and footprints in place of its usual controls. A transparent
 * surface takes the touches while the status is doing; touchListener() turns a touch into a
 * button's index, and pressButton() flips an option or opens a board through setStatus(). That
 * method in turn shows or hides the surface, the buttons and the footprints together. The scene is
 * registered as "Scenes.Home", with the game's own map and game scenes beside it.
 */
#include "workbench/TitleExtras.h"

#include "apps/game/Game.h"
#include "shell/Data/AdsManager.h"
#include "shell/Scenes/SceneShell.h"
#include "shell/Services.h"
#include "title/Homes/ConsentButton0.h"
#include "title/Homes/Footstep.h"
#include "title/Homes/HomeManager.h"
#include "title/Homes/SoundButton0.h"

namespace workbench {

using namespace platform;
using namespace shell;
using Homes::Status;

namespace {

/// A place in a column under the title's sound button, spaced like its row.
Box belowSound(int steps) {
    Box box = meta().uis.sound;
    // One step is the distance between the sound and review buttons in their row: with x at 900
    // and 820 it is 80, so two steps lie 160 lower.
    box.y += steps * (meta().uis.sound.x - meta().uis.review.x);
    return box;
}

/// The title with the footprints and four buttons in place of its own.
class ExtrasManager final : public Homes::HomeManager {
public:
    ExtrasManager() {
        surface.onTouch(*this, [this](const Touch& touch) { return touchListener(touch); });
    }

    void setStatus(Status next) override {
        HomeManager::setStatus(next);
        const bool isDoing = next == Status::doing;
        // Has to follow the base call, so that it overrides whatever that call did to the title's
        // own buttons.
        controlManager().setButtonVisible(false);
        surface.setVisible(isDoing);
        for (Commons::Button* button : buttons) {
            button->setButtonVisible(isDoing);
        }
        if (isDoing) {
            footstep.startPlay();
        } else {
            footstep.endPlay();
        }
    }

private:
    enum Target { soundButton, reviewButton, optionButton, consentButton, freeGround };

    bool touchListener(const Touch& touch) {
        auto* const hit =
            std::ranges::find_if(buttons, [&](const auto* each) { return each->isSelected(touch.point); });
        // When no button is touched, hit is the end of the array and the index is 4, which equals
        // freeGround.
        const int pressed = selection.follow(touch.phase, static_cast<int>(hit - buttons.begin()));
        if (pressed == freeGround) {
            setStatus(Status::change);
        } else if (pressed != Commons::Selection::none) {
            pressButton(pressed);
        }
        return true;
    }

    void pressButton(int index) {
        if (index == soundButton) {
            user().changeOption(Data::Option::sound);
            sound.loadStatus();
        } else if (index == consentButton) {
            user().changeOption(Data::Option::consent);
            consent.loadStatus();
            ads().loadData();
        } else {
            setStatus(index == reviewButton ? Status::rate : Status::option);
        }
        sounds().sound("button1");
    }

    /// Takes the touches in place of the title's backdrop while no board is open.
    Rect surface = newRect({}, meta().pos.frame).setFill(transparent).hide();
    Box optionBox = belowSound(1);
    Box consentBox = belowSound(2);
    Homes::SoundButton0 sound{meta().uis.sound};
    Commons::PressButton review{"review", meta().uis.review};
    Commons::PressButton option{"option", optionBox};
    Homes::ConsentButton0 consent{consentBox};
    // The order must match the enum, since touchListener() passes on positions in this array as
    // targets.
    std::array<Commons::Button*, freeGround> buttons{&sound, &review, &option, &consent}; ///< By `Target`.
    Commons::Selection selection;
    Homes::Footstep footstep;
};

} // namespace

void startTitleExtras() {
    initDataManager();
    Homes::OptionBoard::addSheet();
    Homes::Footstep::addSheet();
    const auto makeManager = [](Group /*view*/) { return std::make_unique<ExtrasManager>(); };
    addScene("Scenes.Home", std::make_unique<Scenes::SceneShell>(makeManager));
    apps::addMapScene();
    apps::addGameScene();
    gotoScene("Scenes.Home");
}

} // namespace workbench
