/*
 * Drives the hub for the tests: the saved files are made from a Progress, the program starts on an
 * empty title, and each gesture is turned into touches aimed at what is drawn at that moment. The
 * helpers that tap or read the strip therefore need the hub to be on screen already, and enter()
 * only asks for it. Since enter() drops the earlier events first, whatever a test takes afterwards
 * belongs to that visit.
 */
#include "HubPlay.h"

#include "apps/game/Game.h"
#include "shell/Services.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace hub_test {

using namespace platform;
using namespace shell;

namespace {

class Elsewhere final : public Scene {
    void create(Group /*view*/) override {}
    void show(Phase /*phase*/) override {}
    void hide(Phase /*phase*/) override {}
};

void startOnTitle() {
    initDataManager();
    addScene("Scenes.Home", std::make_unique<Elsewhere>());
    addScene("Scenes.Game", std::make_unique<Elsewhere>());
    apps::addMapScene();
    gotoScene("Scenes.Home");
}

// Four kinds with a stock of 2 give "[2,2,2,2]" in the fruit file. The vector needs its round
// brackets, as braces would make it the two numbers 4 and 2.
support::Files filesOf(const Progress& progress) {
    // The names bind by position and all are ints, so a change in the order of Progress's fields
    // would mix them up without an error.
    const auto& [level, coin, fruit, stock, tutorial] = progress;
    return {{"optionfile.json", R"({"consent": "not"})"},
            {"gamefile.json",
             fmt::format(R"({{"level": {}, "coin": {}, "fruit": {}, "tutorial": {}}})", level, coin, fruit, tutorial)},
            {"fruitfile.json", fmt::format("[{}]", fmt::join(std::vector(fruit, stock), ","))}};
}

/// In the stall, clear of every button.
constexpr Point freeGround{320, 260};

} // namespace

HubPlay::HubPlay(const Progress& progress, drive::DeviceTraits traits)
    : Play(support::programOf(startOnTitle), std::move(traits), filesOf(progress)) {
    run(100ms);
}

void HubPlay::enter() {
    takeEvents();
    dispatch([] { gotoScene("Scenes.Map"); });
}

void HubPlay::completeMissions() {
    // Missions are numbered from 1 but listed from 0. Each one gets its whole gap at once.
    for (int number = 1; number <= std::ssize(user().missions()); ++number) {
        user().addMission(number, user().missions()[number - 1].gap);
    }
}

std::vector<int> HubPlay::kindsInStall() const {
    std::vector<int> kinds;
    for (const drive::Seen& fruit : look().spritesStarting("fruit")) {
        // A mission's icon is smaller than the fruit on sale.
        if (fruit.box.width > 2.5 * meta().unitSize && std::abs(fruit.box.x - meta().x0) < 0.3 * meta().sw) {
            kinds.push_back(std::stoi(fruit.sequence.substr(std::string_view("fruit").size())));
        }
    }
    // Kinds stand along the strip in rising order, so sorting gives left to right whatever the
    // drawing order.
    std::ranges::sort(kinds);
    return kinds;
}

void HubPlay::drag(double distance) {
    // In short strokes, since a finger cannot leave the screen.
    const int strokes = static_cast<int>(std::ceil(std::abs(distance) / 300));
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const Point end = freeGround + Point{distance / strokes, 0};
        down(freeGround);
        move(end);
        up(end);
    }
}

void HubPlay::sell(int kind) {
    // The strip is drawn before the panels, which may show the same fruit.
    const drive::Seen picture = look().sprites(fmt::format("fruit{}", kind)).at(0);
    tap({picture.box.x, look().sprite("minus").value().box.y});
}

// The first plus drawn is the coin counter's, so items 1 to 3 match their own index.
void HubPlay::buy(int item) {
    tap(look().sprites("plus").at(item).at());
}

void HubPlay::tapCoinPlus() {
    tap(look().sprites("plus").at(0).at());
}

void HubPlay::askForVideo() {
    // Both waits let the board finish moving, before its button is tapped and after.
    tapCoinPlus();
    run(550ms);
    tapSprite("yes");
    run(550ms);
}

std::optional<drive::Seen> HubPlay::badge() const {
    for (const drive::Seen& seen : look().objects) {
        if (seen.kind == "text" && meta().uis.level.contains(seen.at())) {
            return seen;
        }
    }
    return std::nullopt;
}

bool HubPlay::isDoing() {
    const auto place = [this] { return look().sprite("minus").value_or(drive::Seen()).box.x; };
    const double before = place();
    // At an end of the strip one direction may not move it, so both are tried. Without any sell
    // button the place stays 0 and the answer is false.
    for (const double nudge : {20, -20}) {
        drag(nudge);
        if (place() != before) {
            drag(-nudge);
            return true;
        }
    }
    return false;
}

} // namespace hub_test
