#pragma once

#include "platform/Scene.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Commons {

/// The stage design's four screens. A shared widget is started with one, which decides what it shows.
enum class Region { home, stage, shop, game };

/// The statuses of all four screens; each takes some of them.
enum class Status {
    none,
    before,
    ready,
    levelUp,
    tutorial,
    tutorial1,
    tutorial2,
    tutorial3,
    doing,
    potion,
    change,
    pause,
    result,
    coin,
    fail,
    test,
    endGame,
};

/// A screen's manager, as the shared widgets and boards know it. It outlives every visit to its screen.
class Screen {
public:
    class Link;

    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    virtual Status getStatus() const = 0;
    virtual void setStatus(Status status) = 0;

    /// The guide is about to point at a navigation button: the screen slides them in.
    virtual void readyChangeScene() {}

private:
    std::shared_ptr<Screen*> self = std::make_shared<Screen*>(this);
};

/// How a shared widget knows the screen that started it. It is empty until one is given, and again once that
/// screen has gone: then it reads "none" and passes nothing on.
class Screen::Link {
public:
    Link() = default;
    explicit Link(Screen& screen) : life(screen.self) {}

    explicit operator bool() const { return !life.expired(); }

    Status getStatus() const {
        const auto screen = life.lock();
        return screen ? (*screen)->getStatus() : Status::none;
    }
    void setStatus(Status status) const {
        if (const auto screen = life.lock()) {
            (*screen)->setStatus(status);
        }
    }
    void readyChangeScene() const {
        if (const auto screen = life.lock()) {
            (*screen)->readyChangeScene();
        }
    }

private:
    std::weak_ptr<Screen*> life;
};

constexpr const char* sceneOf(Region region) {
    return std::array{"Scenes.Home", "Scenes.Stage", "Scenes.Shop", "Scenes.Game"}.at(static_cast<std::size_t>(region));
}

/// The way of every scene change in this design.
inline void openScreen(Region region) {
    platform::gotoScene(sceneOf(region), platform::Effect::crossFade, 500ms);
}

} // namespace Commons
