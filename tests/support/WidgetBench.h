#pragma once

#include "stagekit/Commons/Screen.h"
#include "support/Play.h"

namespace support {

/// A screen's manager that only notes what it is told.
struct NotedScreen final : Commons::Screen {
    Commons::Status getStatus() const override { return status; }
    void setStatus(Commons::Status next) override { told.push_back(status = next); }
    void readyChangeScene() override { ++buttonRequests; }

    Commons::Status status = Commons::Status::none;
    std::vector<Commons::Status> told;
    int buttonRequests = 0;
};

/// The names of the scenes in the order in which they began to show.
struct SceneLog {
    Strings shownScenes;
};

/// The stage design's services and widgets over four empty scenes, with the ad network started.
class WidgetBench : private SceneLog, public Play {
public:
    static constexpr const char* recordFile = "stagefile.json";

    /// `record` is what the player's file holds at the start; an empty one is not written.
    explicit WidgetBench(const std::string& record = {}, drive::DeviceTraits traits = {});

    /// Hands every touch to a widget or a board, as a screen does while that one is open.
    template <class Widget> void routeTouchesTo(Widget& widget) {
        routeTouches([&widget](const platform::Touch& touch) { return widget.touchListener(touch); });
    }

    /// The scenes that began to show since the last call.
    Strings takeShownScenes() { return std::exchange(shownScenes, {}); }

    NotedScreen screen;

private:
    void routeTouches(std::function<bool(const platform::Touch&)> listener);
};

} // namespace support
