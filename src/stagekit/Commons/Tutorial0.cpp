/*
 * Leads a new player through a list of steps for each screen. checkTutorial decides from the
 * record and the screen's status whether to start and at which step; nextStep then shows one step
 * after another, and endRegion finishes the list. The figure sets isWaiting when a step can be
 * answered, and touchListener moves on after a full tap. Every step is shown through the overload
 * of show for its type.
 */
#include "stagekit/Commons/Tutorial0.h"

#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

#include <algorithm>

namespace Commons {

using platform::Touch;
using platform::TouchPhase;
using namespace shell;
using stagekit::record;

namespace {

// Places in the lists of steps, from 1.
constexpr int firstStep = 1;
// These follow the order of the lists in steps() and must change with them: 4 is "gotoStage" at
// home, 9 is "levelUp" on the stage screen, 6 is "ready" in the shop and 8 is the shop's arrow.
constexpr int homeButtonsStep = 4;
constexpr int levelUpStep = 9;
constexpr int dressedStep = 6;
constexpr int shopButtonsStep = 8;

bool isAllPurchased() {
    return std::ranges::all_of(Data::costumeParts,
                               [](Data::Part part) { return record().isOwned(part, Data::StageRecord::starterItem); });
}

} // namespace

// The lists stand in the order of Region, whose value is the index.
const std::vector<Tutorial0::Step>& Tutorial0::steps(Region region) {
    static const std::array<std::vector<Step>, 4> byRegion{{
        {Text{"welcome"}, Text{"intro"}, Text{"potion"}, Text{"gotoStage"}, Arrow::right},
        {Text{"stage"}, Text{"display"}, Text{"count"}, Text{"level1"}, Text{"nextLevel"}, Text{"gotoShop"},
         Arrow::left, Goto{Region::shop}, Text{"levelUp"}, Text{"luck"}},
        {Text{"shop"}, Text{"costume"}, Text{"funds"}, Text{"purchase"}, Pause{Status::tutorial2}, Text{"ready"},
         Text{"gotoGame"}, Arrow::right},
        {Text{"region"}, Text{"ice"}, Text{"bottle"}, Text{"limit"}, Text{"freeze"}, Text{"unfrozen"}, Text{"option"},
         Text{"start"}},
    }};
    return byRegion.at(static_cast<std::size_t>(region));
}

std::vector<std::string> Tutorial0::textKeys() {
    std::vector<std::string> keys;
    for (const Region region : {Region::home, Region::stage, Region::shop, Region::game}) {
        for (const Step& step : steps(region)) {
            if (const auto* text = std::get_if<Text>(&step)) {
                keys.emplace_back(text->key);
            }
        }
    }
    return keys;
}

Tutorial0::Tutorial0() : figure([this] { isWaiting = true; }) {}

void Tutorial0::startPlay(Region where, Screen& screen) {
    region = where;
    engine = Screen::Link(screen);
    // Read once per visit, so a language changed later shows in the guide's texts from the next
    // start.
    lang = profile().getCurLang();
    step = 0;
    endPlay();
}

void Tutorial0::endPlay() {
    isWaiting = false;
    isSelected = false;
    figure.reset();
}

void Tutorial0::checkTutorial() {
    if (!engine) {
        return;
    }
    if (region == Region::shop) {
        engine.setStatus(decideInShop());
        return;
    }

    const int stage = record().game().stage;
    // The battle explains itself at stage 1, the other screens as long as the player is not
    // dressed. The later part of the stage list runs only at stage 2 in "levelUp".
    const bool isNew = region == Region::game ? stage == 1 : !record().isDressed();
    const bool isFirstLevelUp = region == Region::stage && stage == 2 && engine.getStatus() == Status::levelUp;
    if (!isNew && !isFirstLevelUp) {
        engine.setStatus(Status::ready);
        return;
    }
    startAt(isNew ? firstStep : levelUpStep);
    if (region == Region::home) {
        record().resetAdsCount(Data::StageRecord::newPlayerAdsCount);
    }
    engine.setStatus(Status::tutorial);
}

// Going from "ready" to "tutorial1" starts the shop's list. Its pause sets "tutorial2", which
// holds until a starter item is owned for every part; then the list goes on in "tutorial3". In all
// other cases the shop is simply in "doing".
Status Tutorial0::decideInShop() {
    if (engine.getStatus() == Status::ready && !record().isDressed()) {
        startAt(firstStep);
        return Status::tutorial1;
    }
    if (engine.getStatus() != Status::tutorial2) {
        return Status::doing;
    }
    if (!isAllPurchased()) {
        return Status::tutorial2;
    }
    startAt(dressedStep);
    return Status::tutorial3;
}

void Tutorial0::startAt(int first) {
    // One less, because nextStep counts up before it shows.
    step = first - 1;
    figure.setGuideVisible(true);
    nextStep();
}

void Tutorial0::nextStep() {
    figure.stopPrompts();
    isWaiting = false;
    arrow.reset();

    // Steps count from 1. Home has five, so the tap on its arrow makes step 6 and ends the list.
    if (++step > std::ssize(steps(region))) {
        endRegion();
        return;
    }
    if ((region == Region::home && step == homeButtonsStep) || (region == Region::shop && step == shopButtonsStep)) {
        engine.readyChangeScene();
    }
    std::visit([this](auto kind) { this->show(kind); }, steps(region).at(step - 1));
}

void Tutorial0::endRegion() {
    if (region == Region::home) {
        openScreen(Region::stage);
    } else if (region == Region::shop) {
        openScreen(Region::game);
    } else {
        figure.setGuideVisible(false);
        engine.setStatus(Status::doing);
    }
}

void Tutorial0::show(Text text) {
    figure.showText(registry().get<Data::Script>().getText(text.key, lang));
}

void Tutorial0::show(Arrow side) {
    // Keeping the button's box limits taps to it; without an arrow the whole screen answers.
    arrow = side == Arrow::left ? meta().uis.leftButton : meta().uis.rightButton;
    figure.setGuideVisible(false);
    figure.showArrow(arrow->centre());
}

// isWaiting stays false here, so taps do not lead past the pause; decideInShop goes on with the
// step after it.
void Tutorial0::show(Pause pause) {
    figure.setGuideVisible(false);
    engine.setStatus(pause.status);
}

void Tutorial0::show(Goto next) {
    openScreen(next.scene);
}

bool Tutorial0::touchListener(const Touch& touch) {
    const bool isOnTarget = !arrow || isOn(*arrow, touch.point);
    if (touch.phase == TouchPhase::began) {
        isSelected = isSelected || (isWaiting && isOnTarget);
    } else if (touch.phase == TouchPhase::canceled) {
        // The exchange stands before the target test, so a release beside the target also drops
        // the press.
        isSelected = false;
    } else if (touch.phase == TouchPhase::ended && std::exchange(isSelected, false) && isOnTarget) {
        if (arrow) {
            sounds().sound("sceneButton1");
        }
        nextStep();
    }
    return true;
}

} // namespace Commons
