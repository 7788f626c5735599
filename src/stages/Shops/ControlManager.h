#pragma once

#include "shell/Commons/Selection.h"
#include "stages/Commons/Navigation.h"
#include "stages/Shops/Button.h"
#include "stages/Shops/Scroller.h"

#include <vector>

namespace Shops {

class ShopManager;

/// The shop's background, which takes its touches, and all that can be touched on it.
class ControlManager : public platform::Owner {
public:
    ControlManager(ShopManager& engine, platform::Group baseGroup, platform::Group unitGroup);

    void startPlay();
    void readyPlay();
    void readyChangeScene() const { navigation.readyChangeScene(); }
    void hidePlay();
    void endPlay() const { base.hide(); }
    /// Moves the strip after the finger that holds it.
    void update();

private:
    static constexpr int buyIndex = Commons::Navigation::lastIndex + 1;
    static constexpr int firstItemIndex = buyIndex + 1;
    static constexpr int mapIndex = firstItemIndex + static_cast<int>(Data::costumeParts.size());

    bool routeTouch(const platform::Touch& touch);
    void touchListener(const platform::Touch& touch);
    int getTouchedIndex(platform::Point point) const;
    /// Null for an index that is not a category's.
    Button* categoryAt(int index);
    void setSelectedIndex(int index, bool isDown);
    void pressButton(int index);
    void pressItem(Data::Part part);
    void pressBuy();
    void loadLang() const;

    ShopManager& engine;
    platform::Image base;
    Commons::Navigation navigation;
    std::vector<Button> categories;
    SellBoard buy;
    Scroller scroller;
    Commons::Selection selection;
};

} // namespace Shops
