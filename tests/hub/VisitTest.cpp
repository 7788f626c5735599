#include "HubPlay.h"
#include "shell/Services.h"

namespace hub_test {

using namespace platform;
using namespace shell;
using Kinds = std::vector<int>;

namespace {

/// Whether each tile of the strip beyond the stall's three places, open or locked, lies under something drawn above.
bool isMaskedBeside(const drive::Look& look) {
    const double reach = 1.5 * meta().maps.tile.cell.width;
    for (auto tile = look.objects.begin(); tile != look.objects.end(); ++tile) {
        const bool isFruit = tile->sequence.starts_with("fruit") && tile->box.width > 2.5 * meta().unitSize;
        const bool isLock = tile->kind == "text" && tile->text.starts_with("OPEN");
        const auto covers = [&](const drive::Seen& above) {
            return above.kind == "rect" && above.box.contains(tile->at());
        };
        if ((isFruit || isLock) && std::abs(tile->box.x - meta().x0) > reach &&
            std::none_of(std::next(tile), look.objects.end(), covers)) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Visit, StartsFromWhatIsSavedWithTheStripBackHome) {
    HubPlay hub({.level = 4, .fruit = 5, .stock = 2});
    hub.enter();
    hub.run(600ms);
    const Kinds home = hub.kindsInStall();
    ASSERT_EQ(home, (Kinds{4, 5}));
    EXPECT_TRUE(isMaskedBeside(hub.look()));

    // One step aside, so that the tile of the newest kind keeps showing it. The coins are still counting as the hub
    // is left.
    hub.drag(meta().maps.tile.cell.width);
    hub.sell(4);
    hub.tap(meta().uis.playButton.centre());
    hub.run(1s);

    // What a battle may do while the hub is away.
    user().addFruit(5, 3);
    user().addGame(Data::GameRecord::item(1), -1);
    user().checkMission(Data::MissionTarget::mob, 21);
    hub.enter();
    EXPECT_EQ(hub.kindsInStall(), home);
    EXPECT_TRUE(isMaskedBeside(hub.look()));
    EXPECT_TRUE(hub.shows(std::to_string(hub.game("coin"))));
    for (const char* shown : {"5", "1/3", "0"}) {
        EXPECT_TRUE(hub.shows(shown)) << shown;
    }
}

} // namespace hub_test
