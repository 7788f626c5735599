#include "stages/Shops/ShopManager.h"
#include "support/Play.h"

#include <gmock/gmock.h>

namespace {

/// A scene may be left before it has appeared, and the avatar is made only once it has.
TEST(ShopVisit, AVisitThatEndsBeforeTheShopAppearsLeavesNoAvatar) {
    support::Play play("stages");
    play.runToScene("Scenes.Home");
    Shops::ShopManager shop(platform::newGroup(), platform::newGroup());
    shop.startPlay();
    shop.tryOn({Data::Part::hat, 2});
    shop.hidePlay();
    shop.endPlay();
    EXPECT_FALSE(play.look().picture("Res/Items/hat2.png"));

    shop.startPlay();
    shop.readyPlay();
    shop.tryOn({Data::Part::hat, 2});
    EXPECT_TRUE(play.look().picture("Res/Items/hat2.png"));
    shop.hidePlay();
    shop.endPlay();
}

} // namespace
