/*
 * Turns SDL events into touches and keys, and gives nothing for an event that stands for neither.
 * A touch is placed in window coordinates first, then mapped by `Viewport` to the content's. SDL
 * can imitate a mouse from fingers and a finger from the mouse; both imitations are dropped, or
 * one press would be reported twice.
 */
#include "backend/Input.h"

#include <algorithm>
#include <cctype>

namespace backend {

using namespace platform;

namespace {

// Cannot clash with a real finger, whose id is masked to be non-negative.
constexpr int mouseFinger = -1;

/// In the window's coordinates.
std::optional<Touch> toWindowTouch(const SDL_Event& event, Size window) {
    const auto ofFinger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // SDL gives finger positions as fractions of the window: x = 0.5 in a window 800 wide
        // becomes 400. The mask keeps the low 31 bits of a 64-bit id, which fit an `int`.
        const Touch touch{
            phase, {finger.x * window.width, finger.y * window.height}, static_cast<int>(finger.fingerId & 0x7fffffff)};
        return finger.touchId == SDL_MOUSE_TOUCHID ? std::nullopt : std::optional(touch);
    };
    const auto ofMouse = [](TouchPhase phase, const auto& mouse, bool isLeftButton) {
        const Touch touch{phase, {1.0 * mouse.x, 1.0 * mouse.y}, mouseFinger};
        return isLeftButton && mouse.which != SDL_TOUCH_MOUSEID ? std::optional(touch) : std::nullopt;
    };
    switch (event.type) {
    case SDL_FINGERDOWN:
        return ofFinger(TouchPhase::began);
    case SDL_FINGERMOTION:
        return ofFinger(TouchPhase::moved);
    case SDL_FINGERUP:
        return ofFinger(TouchPhase::ended);
    case SDL_MOUSEBUTTONDOWN:
        return ofMouse(TouchPhase::began, event.button, event.button.button == SDL_BUTTON_LEFT);
    case SDL_MOUSEMOTION:
        // A motion event carries the set of held buttons, not a single one, so a move without the
        // left button held is no touch.
        return ofMouse(TouchPhase::moved, event.motion, (event.motion.state & SDL_BUTTON_LMASK) != 0);
    case SDL_MOUSEBUTTONUP:
        return ofMouse(TouchPhase::ended, event.button, event.button.button == SDL_BUTTON_LEFT);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Touch> toTouch(const SDL_Event& event, const Screen& screen, Size window) {
    std::optional<Touch> touch = toWindowTouch(event, window);
    if (touch) {
        touch->point = Viewport(screen, window).toContent(touch->point);
    }
    return touch;
}

std::optional<Key> toKey(const SDL_Event& event) {
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat != 0) {
        return std::nullopt;
    }
    std::string name = SDL_GetKeyName(event.key.keysym.sym);
    // "Left Shift" becomes "left shift". The parameter is unsigned because `std::tolower` is
    // undefined for negative values, which bytes beyond ASCII may have as `char`.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return Key{std::move(name), event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up};
}

} // namespace backend
