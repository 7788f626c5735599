#pragma once

#include "backend/Renderer.h"
#include "backend/WindowOptions.h"
#include "platform/Runtime.h"

#include <chrono>

namespace backend {

/// The game's window, and the loop that feeds a runtime its events and frames.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, const WindowOptions& options, ResourceFolder& resources);

    /// Fixed when the window opens; a window of another shape shows it between bars.
    const platform::Screen& screen() const { return layout; }

    /// Until the window is closed.
    void run(platform::Runtime& runtime);

private:
    using Clock = std::chrono::steady_clock;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void handleEvents(platform::Runtime& runtime);
    void handle(const SDL_Event& event, platform::Runtime& runtime);
    void handleWindowEvent(const SDL_WindowEvent& event, platform::Runtime& runtime);
    void draw(const platform::Runtime& runtime);
    platform::Size size() const;

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    RendererPointer target;
    Renderer renderer;
    platform::Screen layout;

    platform::DrawList shown; ///< What is in the window now.
    platform::DrawList next;
    bool isDamaged = true;
    bool isSuspended = false;
    bool isClosed = false;
    Clock::time_point lastFrame;
};

/// Ends `Window::run` as the window's close button does.
void requestClose();

} // namespace backend
