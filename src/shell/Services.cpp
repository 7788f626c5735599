#include "shell/Services.h"

#include "shell/Commons/Cover.h"
#include "shell/Data/AdsManager.h"

#include <algorithm>

namespace shell {

Data::MetaManager& meta() {
    return registry().get<Data::MetaManager>();
}

Data::SpriteManager& sprites() {
    return registry().get<Data::SpriteManager>();
}

Data::SoundManager& sounds() {
    return registry().get<Data::SoundManager>();
}

Data::GameAnalytics& analytics() {
    return registry().get<Data::GameAnalytics>();
}

Data::PropertyManager& properties() {
    return registry().get<Data::PropertyManager>();
}

Data::UserManager& user() {
    return registry().get<Data::UserManager>();
}

Data::Profile& profile() {
    return registry().get<Data::Profile>();
}

const std::string& script(std::string_view key) {
    return registry().get<Data::Script>().getText(key, profile().getCurLang());
}

namespace {

/// A battle draws each mob by a sequence of the unit sheet.
void requireMobLooks() {
    const Data::Rows<Data::MobRow>& mobs = properties().table<Data::MobRow>();
    const std::vector<platform::Sequence>& looks = sprites().sheets().at("unit")->sequences();
    int number = 0;
    for (const Data::MobRow& mob : mobs) {
        ++number;
        const std::string look = "mob" + std::to_string(mob.seq);
        if (std::ranges::count(looks, look, &platform::Sequence::name) == 0) {
            mobs.fail(number, "there is no sprite " + look + " for its seq");
        }
    }
}

} // namespace

void openFonts() {
    platform::Resources& resources = platform::host().resources;
    for (const char* font : Data::MetaManager::fonts) {
        // The first is the default, which texts ask for by the empty path.
        resources.lineHeight(font == Data::MetaManager::fonts.front() ? "" : font);
    }
}

void initDataManager() {
    // The screens look these up only as they show them: the boards' texts and the refusals'.
    static const std::vector<std::string> texts{"pausetext", "consenttext", "buytext",
                                                "coinError", "countError",  "adsError"};
    ServiceRegistry& services = registry();
    services.add<Data::MetaManager>(platform::host().screen);
    services.add<Data::SpriteManager>();
    services.add<Data::PropertyManager>(platform::host().resources).requireTexts(texts);
    requireMobLooks();
    openFonts();
    // Everything is loaded before the player's files are first written, so a faulty resource leaves them alone.
    auto sounds = std::make_unique<Data::SoundManager>();
    services.add<Data::UserManager>();
    services.add<Commons::Cover>();
    services.add(std::move(sounds)).refreshOption();
    services.add<Data::GameAnalytics>(std::vector<std::string>{"ads", "item", "fruit"});
    services.add<Data::AdsManager>();
}

} // namespace shell
