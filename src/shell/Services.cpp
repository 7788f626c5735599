#include "shell/Services.h"

#include "shell/Commons/Cover.h"
#include "shell/Data/AdsManager.h"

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

void initDataManager() {
    ServiceRegistry& services = registry();
    services.add<Data::MetaManager>(platform::host().screen);
    services.add<Data::SpriteManager>();
    services.add<Data::PropertyManager>(platform::host().resources);
    services.add<Data::UserManager>();
    services.add<Commons::Cover>();
    services.add<Data::SoundManager>();
    services.add<Data::GameAnalytics>(std::vector<std::string>{"ads", "item", "fruit"});
    services.add<Data::AdsManager>();
}

} // namespace shell
