#include "support/WidgetBench.h"

#include "platform/Platform.h"
#include "shell/Scenes/Blank.h"
#include "stagekit/Services.h"

namespace support {

using Commons::Region;

namespace {

void startBench() {
    stagekit::initDataManager();
    for (const Region region : {Region::home, Region::stage, Region::shop, Region::game}) {
        shell::addScene(sceneOf(region), std::make_unique<Scenes::Blank>());
    }
    // The ad service never opens the shop, so each of its scene changes can be seen from there.
    platform::gotoScene(sceneOf(Region::shop));
}

} // namespace

WidgetBench::WidgetBench(const std::string& record, drive::DeviceTraits traits)
    : Play(programOf(startBench), std::move(traits), record.empty() ? Files{} : Files{{recordFile, record}}) {
    run(100ms);
    takeEvents();
}

void WidgetBench::routeTouches(std::function<bool(const platform::Touch&)> listener) {
    platform::newRect({}, shell::meta().pos.frame).setFill(platform::transparent).onTouch(*this, std::move(listener));
}

} // namespace support
