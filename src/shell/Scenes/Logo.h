#pragma once

#include "platform/Platform.h"

#include <functional>

namespace Scenes {

/// Shows the maker's logo, then fills the registry and opens the title.
class Logo final : public platform::Scene {
public:
    explicit Logo(std::function<void()> initDataManager) : initDataManager(std::move(initDataManager)) {}

    void create(platform::Group view) override;
    void show(platform::Phase phase) override;
    void hide(platform::Phase phase) override;

private:
    void initLogo();
    void showLogo();
    void changeScene();

    std::function<void()> initDataManager;
    platform::Image logo;
};

} // namespace Scenes
