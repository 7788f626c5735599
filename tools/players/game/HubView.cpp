/*
 * Turns one picture of the hub into numbers and touch points, matching texts and sprites by where
 * they stand and what they are called. The constructor reads the missions and the stall through
 * the free helpers, then the top row and the offers. It copies what it needs, so the queries work
 * on a snapshot, and the effect of a touch shows only in a view built from a later picture.
 */
#include "players/game/HubView.h"

#include "players/game/Eyes.h"

#include <algorithm>
#include <stdexcept>

namespace players::game {

using namespace platform;
using drive::Seen;

namespace {

// 284 units to either side of the middle at 320, so a minus button counts as in the stall while
// its x lies between 36 and 604.
constexpr double stallReach = 0.25 * screen.width;

// Digits only: "3/5", "CLEAR" and an object without text all fail, which keeps words away from
// `std::stoi`.
bool isNumber(const Seen& seen) {
    return !seen.text.empty() && seen.text.find_first_not_of("0123456789") == std::string::npos;
}

bool isAligned(double one, double other) {
    return std::abs(one - other) < 4;
}

// Searches from the end of the list, so the last match wins. The reference points into
// `look.objects` and must not outlive the picture.
template <class Matches> const Seen& frontMost(const drive::Look& look, Matches matches) {
    const auto found = std::find_if(look.objects.rbegin(), look.objects.rend(), matches);
    if (found == look.objects.rend()) {
        throw std::runtime_error("the player cannot make out the hub");
    }
    return *found;
}

/// From left to right.
std::vector<int> numbersInRow(const drive::Look& look, double y) {
    std::vector<Seen> texts;
    std::ranges::copy_if(look.objects, std::back_inserter(texts),
                         [&](const Seen& seen) { return isAligned(seen.box.y, y) && isNumber(seen); });
    std::ranges::sort(texts, {}, [](const Seen& seen) { return seen.box.x; });
    std::vector<int> numbers;
    numbers.reserve(texts.size());
    for (const Seen& seen : texts) {
        numbers.push_back(std::stoi(seen.text));
    }
    return numbers;
}

std::vector<HubView::Mission> readMissions(const drive::Look& look) {
    std::vector<HubView::Mission> missions;
    for (const Seen& count : look.objects) {
        if (count.text == "CLEAR" || count.text.find('/') != std::string::npos) {
            // A count such as "3/5" does not say what is counted, so the mission is known by the
            // sprite to its left on the same row.
            const Seen& icon = frontMost(look, [&](const Seen& seen) {
                return seen.kind == "sprite" && isAligned(seen.box.y, count.box.y) && seen.box.x < count.box.x;
            });
            missions.push_back({icon.sequence, count.text == "CLEAR"});
        }
    }
    return missions;
}

std::vector<HubView::Slot> readStall(const drive::Look& look) {
    constexpr std::string_view fruit = "fruit";
    std::vector<HubView::Slot> stall;
    for (const Seen& button : look.sprites("minus")) {
        if (std::abs(button.box.x - screen.x) < stallReach) {
            // In the button's column, and less than 160 units from the screen's middle in height.
            const auto isAbove = [&](const Seen& seen) {
                return isAligned(seen.box.x, button.box.x) && std::abs(seen.box.y - screen.y) < screen.height / 4;
            };
            const Seen& picture =
                frontMost(look, [&](const Seen& seen) { return isAbove(seen) && seen.sequence.starts_with(fruit); });
            const Seen& stock = frontMost(look, [&](const Seen& seen) { return isAbove(seen) && isNumber(seen); });
            // A picture "fruit12" gives kind 12.
            stall.push_back({button.at(), std::stoi(picture.sequence.substr(fruit.size())), std::stoi(stock.text)});
        }
    }
    std::ranges::sort(stall, {}, &HubView::Slot::kind);
    return stall;
}

} // namespace

std::string itemName(int item) {
    return "item" + std::to_string(item + 1);
}

HubView::HubView(const drive::Look& look) : missions(readMissions(look)), stall(readStall(look)) {
    // The top row has the coin counter's plus, the level, the coins and the items held; the other pluses buy.
    std::vector<Seen> pluses = look.sprites("plus");
    // This puts the coin counter's plus at index 0 and the buying buttons after it from top to
    // bottom, hence the `1 + item` below.
    std::ranges::sort(pluses, {}, [](const Seen& seen) { return seen.box.y; });
    const std::vector<int> topRow = numbersInRow(look, pluses.at(0).box.y);
    level = topRow.at(0);
    coins = topRow.at(1);
    for (int item = 0; item < itemCount; ++item) {
        const Point button = pluses.at(1 + item).at();
        const Seen& price =
            frontMost(look, [&](const Seen& seen) { return isAligned(seen.box.y, button.y) && isNumber(seen); });
        // With 4, 950, 0, 1, 2 in the top row, the level is 4, the coins are 950, and the second
        // item takes its `held` of 1 from index 3.
        offers[item] = {button, std::stoi(price.text), topRow.at(2 + item)};
    }
    if (const auto arrow = look.picture("Res/UIs/arrow.png")) {
        guide = Point{arrow->box.x, arrow->box.bottom()};
    }
}

bool HubView::wants(std::string_view sequence) const {
    return std::ranges::any_of(missions, [&](const Mission& it) { return !it.isClear && it.sequence == sequence; });
}

// `all_of` holds for an empty list, so that case is ruled out first. Otherwise `Shopper::visit`
// would keep waiting for a level-up once no missions are left.
bool HubView::isLevelDone() const {
    return !missions.empty() && std::ranges::all_of(missions, &Mission::isClear);
}

} // namespace players::game
