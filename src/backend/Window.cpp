/*
 * Opens the window and runs the game in it on one thread. Each turn of the loop handles the
 * waiting events, advances the runtime by the time since the last frame, draws if anything has
 * changed, and sleeps until the next frame is due. While the window is minimised or hidden, the
 * loop stays in the event handling and no frames run.
 */
#include "backend/Window.h"

#include "backend/Input.h"

#include <SDL_image.h>
#include <thread>

namespace backend {

using namespace platform;

namespace {

SDL_Window* openWindow(const std::string& title, const WindowOptions& options) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags),
                   "cannot open a window");
}

/// A window manager may take a moment to make the window full-screen, so the display is asked.
Size desktopSize(SDL_Window* window) {
    SDL_Rect display{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
    return {1.0 * display.w, 1.0 * display.h};
}

} // namespace

Window::Video::Video() {
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL falls back on a driver that shows nothing, or complains about each one that it tries.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: the display does not answer: ") + SDL_GetError());
    }
}

Window::Video::~Video() {
    // This ends all of SDL, so the window and its renderer must be destroyed before it.
    SDL_Quit();
}

Window::Window(const std::string& title, const WindowOptions& options, ResourceFolder& resources)
    : window(openWindow(title, options)),
      target(checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window")),
      renderer(*target, resources) {
    const Size pixels = options.isFullscreen ? desktopSize(window.get()) : size();
    // The layout is chosen once; after a resize, Viewport fits it into the new size between bars.
    layout = Screen::fromPixels(pixels, pixels);
    SDL_StopTextInput();
    // The icon is optional: without it the window opens all the same.
    if (const SurfacePointer icon(IMG_Load((resources.root() / "Res/icon.png").c_str())); icon) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
}

void Window::run(Runtime& runtime) {
    const auto period = std::chrono::ceil<Clock::duration>(framePeriod);
    Clock::time_point due = lastFrame = Clock::now();
    // Events come before the test, so a request to close ends the loop without another frame.
    while (handleEvents(runtime), !isClosed) {
        const Clock::time_point start = Clock::now();
        runtime.frame(start - std::exchange(lastFrame, start));
        draw(runtime);

        // Vsync may be granted and still not block, and some rules count frames, so the loop paces itself.
        // A frame that is late is not made up for.
        due = std::max(due + period, start + period - 2ms);
        // With a period of 16 ms, a frame that starts 1 ms late keeps the old beat and ends 15 ms
        // on; one that starts 5 ms late sets a new beat, 14 ms on.
        std::this_thread::sleep_until(due);
    }
}

void Window::handleEvents(Runtime& runtime) {
    SDL_Event event;
    // Waiting instead of polling keeps a suspended window from using the processor; the event that
    // shows it again ends the wait.
    while (!isClosed && (isSuspended ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
        handle(event, runtime);
    }
}

void Window::handle(const SDL_Event& event, Runtime& runtime) {
    if (event.type == SDL_QUIT) {
        isClosed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window, runtime);
    } else if (const std::optional<Touch> touch = toTouch(event, layout, size())) {
        runtime.touch(*touch);
    } else if (const std::optional<Key> key = toKey(event)) {
        runtime.key(*key);
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    // The window's content may be lost or resized, so the next draw must not be skipped even if
    // the list is the same.
    isDamaged = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        runtime.cancelTouches();
    }
    const bool isOutOfSight = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (isOutOfSight != isSuspended) {
        isSuspended = isOutOfSight;
        // The time out of sight must not reach the runtime as one long frame.
        lastFrame = Clock::now();
        runtime.cancelTouches();
        runtime.systemEvent();
    }
}

void Window::draw(const Runtime& runtime) {
    runtime.fillDrawList(next);
    if (next == shown && !isDamaged) {
        return;
    }
    std::swap(shown, next);
    isDamaged = false;

    int width = 0;
    int height = 0;
    // With high DPI the output can have more pixels than size() reports, so drawing uses the
    // output's size and touches the window's.
    SDL_GetRendererOutputSize(target.get(), &width, &height);
    renderer.draw(shown, Viewport(layout, {1.0 * width, 1.0 * height}));
    SDL_RenderPresent(target.get());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

void requestClose() {
    // The request goes through the event queue, so it also wakes a suspended loop and ends it as
    // closing the window does.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // namespace backend
