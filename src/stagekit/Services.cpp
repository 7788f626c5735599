/*
 * Sets up the services of the stage design and gives short access to them. initDataManager fills
 * the registry in a fixed order: pictures, tables and text checks first, then the player's record,
 * and after it the services for sound, analytics and ads. The accessors fetch from that registry,
 * so each is of use only once its service has been added. The helpers above initDataManager list
 * the pictures, sounds and texts that it loads or checks.
 */
#include "stagekit/Services.h"

#include "shell/ServiceRegistry.h"
#include "stagekit/Widgets.h"

namespace stagekit {

using namespace platform;
using shell::registry;

namespace {

void addSheets(Data::SpriteManager& sprites) {
    sprites.addSheet({"button",
                      "Res/UIs/button.png",
                      {128, 128},
                      4,
                      {{"option", {1}},
                       {"sound", {2, 3}},
                       {"controller", {4, 5}},
                       {"lang", {6, 7}},
                       {"pause", {8}},
                       {"potion", {9}},
                       {"coin", frameRun(10, 15), 400ms}}});
    sprites.addSheet({"button3",
                      "Res/UIs/button3.png",
                      {256, 256},
                      4,
                      {{"shop", {1}},
                       {"mob", {2}},
                       {"home", {3}},
                       {"play", {4}},
                       {"big", {5}},
                       {"text", frameRun(6, 8)},
                       {"yes", frameRun(9, 11)},
                       {"no", frameRun(12, 14)}}});
    // The hat plays once and reuses its pictures: seven steps are made from four frames.
    sprites.addSheet({"tutorial",
                      "Res/UIs/tutorial.png",
                      {128, 128},
                      3,
                      {{"hat", {1, 2, 3, 2, 4, 2, 1}, 900ms, Loop::once}, {"arrow", {5}}}});
}

void addSounds(Data::SoundManager& sounds) {
    sounds.initHomes();
    sounds.initStages();
    sounds.initShops();
    sounds.addGroup(
        "Stages", {{"alarm"}, {"potionBoard"}, {"sceneButton"}, {"timeout"}, {"title", 3}, {"touch"}, {"tutorial", 2}});
    // The three sounds of `unfrozen` are numbered from 2, not from the default, hence the named
    // fields.
    sounds.addGroup("Arena", {{"addCoin"},
                              {"boost"},
                              {"cease"},
                              {"runAway", 2},
                              {"sparked"},
                              {"starArrive"},
                              {"starStart"},
                              {.name = "unfrozen", .count = 3, .first = 2},
                              {"userCollide"},
                              {"userFly"}});
}

/// The texts of the design's own widgets, which they look up only as they show them.
std::vector<std::string> widgetTexts() {
    std::vector<std::string> keys = Commons::Tutorial0::textKeys();
    // A widget's text key has to be listed here to be checked at the start.
    keys.insert(keys.end(), {"potionYes", "potionNo", "coinError", "rewardError"});
    return keys;
}

} // namespace

Data::StageTables& tables() {
    return registry().get<Data::StageTables>();
}

Data::StageRecord& record() {
    return registry().get<Data::StageRecord>();
}

Data::AdsManager0& adsManager() {
    return registry().get<Data::AdsManager0>();
}

void initDataManager(const ScreenNeeds& screens) {
    shell::ServiceRegistry& services = registry();

    auto& meta = services.add<Data::MetaManager>(host().screen);
    meta.initStages();
    meta.initShops();
    addSheets(services.add<Data::SpriteManager>());
    // The hook is optional. It runs once the sprite manager is registered, so it can add the
    // screens' own sheets there.
    if (screens.addSheets) {
        screens.addSheets();
    }
    const auto& stageTables = services.add<Data::StageTables>(host().resources);
    stageTables.requireTexts(widgetTexts());
    stageTables.requireTexts(screens.texts);
    shell::openFonts();
    // Everything is loaded before the player's file is first written, so a faulty resource leaves it alone.
    auto sounds = std::make_unique<Data::SoundManager>();
    addSounds(*sounds);
    // The constructor asks tables() for counts and prices, so StageTables must be registered
    // before this.
    services.add<Data::StageRecord>();
    // Loaded above but registered only here, so refreshOption runs with the record in place.
    services.add(std::move(sounds)).refreshOption();
    services.add<Data::GameAnalytics>(std::vector<std::string>{"hat", "cloak", "broom"});
    // Its events can lead to closeAds, which reads the record, so it is added after that.
    services.add<Data::AdsManager0>();
    initWidgets();
}

} // namespace stagekit
