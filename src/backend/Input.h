#pragma once

#include "backend/Sdl.h"
#include "backend/Viewport.h"
#include "platform/Events.h"

#include <optional>

namespace backend {

/// The touch that an SDL event stands for: a real finger, or the left mouse button. `window` is the window's
/// size in the coordinates that the mouse uses.
std::optional<platform::Touch> toTouch(const SDL_Event& event, const platform::Screen& screen, platform::Size window);

/// Nothing for a key that is only repeating.
std::optional<platform::Key> toKey(const SDL_Event& event);

} // namespace backend
