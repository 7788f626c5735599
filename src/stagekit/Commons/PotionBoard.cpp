/*
 * Checks for a potion before a battle: playGame opens the battle when there is one, and otherwise
 * slides in a board with two buttons. touchListener marks the button under the finger and passes
 * it to pressButton on release, which asks for a video or slides the board out. The field selected
 * holds the button being pressed, and isCompleted tells whether a new press can be taken.
 */
#include "stagekit/Commons/PotionBoard.h"

#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

#include <fmt/format.h>

namespace Commons {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

/// The board is measured in navigation buttons.
double unit() {
    return meta().uis.leftButton.width;
}

Point belowCentre(double shareOfHeight) {
    const Box& frame = meta().pos.frame;
    return {frame.x, frame.y + shareOfHeight * frame.height};
}

Group newBackdrop() {
    const Group images = newGroup().hide();
    newRect(images, meta().pos.frame).setFill(palette::ground).setAlpha(0.9);
    // The panel that the main game's boards stand on.
    const double side = 0.9 * meta().ah;
    newImage(images, "Res/UIs/board.png", belowCentre(0)).setSize({side, side});
    newImage(images, "Res/UIs/jar.png", belowCentre(0)).fitWidth(unit());
    return images;
}

Box buttonBox(Point at) {
    return {at.x, at.y, 1.5 * unit(), 0.5 * unit()};
}

// The face lies above the sprite's centre, so the sprite goes down by the same share to bring the
// face onto the touch box. For a box 256 wide that is 23.
RowButton newButton(Group layer, std::string_view name, std::string labelKey, const Box& box) {
    return {layer, name, std::move(labelKey), {box.x, box.y + RowButton::faceRise * box.width}, box.width};
}

} // namespace

// The boxes are declared before the buttons in the class and so are built first, which the buttons
// need to read them.
PotionBoard::PotionBoard()
    : images(newBackdrop()), yesBox(buttonBox(belowCentre(0.15))), noBox(buttonBox(belowCentre(0.3))),
      yes(newButton(images, "yes", "potionYes", yesBox)), no(newButton(images, "no", "potionNo", noBox)) {
    for (const std::string_view lang : Data::langs) {
        const std::string path = fmt::format("Res/Titles/potionTitle{}.png", lang);
        titles.push_back(newImage(images, path, belowCentre(-0.2)).fitWidth(6 * unit()));
    }
}

void PotionBoard::startPlay(Screen& screen) {
    engine = Screen::Link(screen);
    endPlay();
}

void PotionBoard::endPlay() {
    cancel(images);
    images.hide();
    setSelected(Choice::none);
    isBoardVisible = false;
    isCompleted = false;
}

void PotionBoard::playGame() {
    if (!engine) {
        return;
    }
    if (record().getTimerEnabledCount() > 0) {
        sounds().sound("sceneButton1");
        engine.setStatus(Status::change);
        openScreen(Region::game);
    } else {
        engine.setStatus(Status::potion);
        setBoardVisible(true);
    }
}

void PotionBoard::setBoardVisible(bool isShown) {
    sounds().sound("potionBoard1");
    // Stops a running slide and clears the flags, so it has to come before isBoardVisible is set.
    // On the way out that flag stays false, and touches are ignored.
    endPlay();
    isBoardVisible = isShown;

    // The saved language counts from 1, in the order in which the constructor added the titles.
    for (int lang = 1; const Image title : titles) {
        title.setVisible(lang++ == profile().options().lang);
    }
    yes.loadLang();
    no.loadLang();

    const double below = meta().pos.frame.height;
    images.setY(isShown ? below : 0).toFront().show();
    const Animation slide = animate(images).yTo(isShown ? 0 : below).over(500ms);
    if (isShown) {
        // A release is taken only while isCompleted is false, so it must not turn true under a
        // held button.
        slide.then(*this, [this] { isCompleted = selected == Choice::none; });
    } else {
        slide.thenHide().then(*this, [this] { engine.setStatus(Status::doing); });
    }
}

bool PotionBoard::touchListener(const Touch& touch) {
    if (!isBoardVisible) {
        return true;
    }
    if (touch.phase == TouchPhase::began && isCompleted) {
        setSelected(choiceAt(touch.point));
        isCompleted = false;
    } else if (touch.phase == TouchPhase::ended && !isCompleted) {
        // The finger must lift from the button it went down on. Any other release counts as none,
        // which sounds the warning and leaves the board up for another try.
        pressButton(choiceAt(touch.point) == selected ? selected : Choice::none);
    } else if (touch.phase == TouchPhase::canceled) {
        setSelected(Choice::none);
        isCompleted = true;
    }
    return true;
}

void PotionBoard::setSelected(Choice choice) {
    using Look = RowButton::Look;

    selected = choice;
    yes.setLook(choice == Choice::yes ? Look::pressed : Look::normal);
    no.setLook(choice == Choice::no ? Look::pressed : Look::normal);
}

void PotionBoard::pressButton(Choice choice) {
    setSelected(Choice::none);
    isCompleted = true;
    sounds().sound(choice == Choice::none ? "warning1" : "sceneButton1");
    if (choice == Choice::yes) {
        showVideo();
    } else if (choice == Choice::no) {
        setBoardVisible(false);
    }
}

/// The screen stays in "potion" until the ad service changes the scene.
void PotionBoard::showVideo() {
    analytics().design("ads:reward:potion", record().game().stage);
    if (adsManager().isLoaded(AdKind::rewardedVideo)) {
        // The board goes only when a video is loaded. Otherwise it stays with its input open, and
        // the player can still choose no.
        endPlay();
        adsManager().setStatus(Data::AdsManager0::Status::addPotion);
    } else {
        Data::StageRecord::showWarn("reward");
    }
}

PotionBoard::Choice PotionBoard::choiceAt(Point point) const {
    if (isOn(yesBox, point)) {
        return Choice::yes;
    }
    return isOn(noBox, point) ? Choice::no : Choice::none;
}

} // namespace Commons
