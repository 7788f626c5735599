#pragma once

#include "platform/Scene.h"

namespace support {

/// A scene that shows nothing.
class BlankScene final : public platform::Scene {
public:
    void create(platform::Group /*view*/) override {}
    void show(platform::Phase /*phase*/) override {}
    void hide(platform::Phase /*phase*/) override {}
};

} // namespace support
