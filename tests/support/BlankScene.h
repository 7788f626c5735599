#pragma once

#include "platform/Scene.h"

#include <functional>

namespace support {

/// A scene that shows nothing.
class BlankScene final : public platform::Scene {
public:
    BlankScene() = default;
    /// `onShow` runs whenever the scene begins to show.
    explicit BlankScene(std::function<void()> onShow) : onShow(std::move(onShow)) {}

    void create(platform::Group /*view*/) override {}
    void show(platform::Phase phase) override {
        if (phase == platform::Phase::will && onShow) {
            onShow();
        }
    }
    void hide(platform::Phase /*phase*/) override {}

private:
    std::function<void()> onShow;
};

} // namespace support
