#include "support/WidgetBench.h"

#include "platform/Platform.h"
#include "stagekit/Services.h"
#include "support/BlankScene.h"

namespace support {

using Commons::Region;

namespace {

void startBench(Strings& shown) {
    stagekit::initDataManager();
    for (const Region region : {Region::home, Region::stage, Region::shop, Region::game}) {
        const std::string name = sceneOf(region);
        shell::addScene(name, std::make_unique<support::BlankScene>([&shown, name] { shown.push_back(name); }));
    }
    // The ad service never opens the shop, so each of its scene changes can be seen from there.
    platform::gotoScene(sceneOf(Region::shop));
}

} // namespace

WidgetBench::WidgetBench(const std::string& record, drive::DeviceTraits traits)
    : Play(programOf([&shown = shownScenes] { startBench(shown); }), std::move(traits),
           record.empty() ? Files{} : Files{{recordFile, record}}) {
    run(100ms);
    takeEvents();
}

void WidgetBench::routeTouches(std::function<bool(const platform::Touch&)> listener) {
    platform::newRect({}, shell::meta().pos.frame).setFill(platform::transparent).onTouch(*this, std::move(listener));
}

} // namespace support
