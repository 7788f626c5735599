#pragma once

#include "platform/Platform.h"

namespace GameUIs {

/// One coin of the result board's burst. It flies off to a random place and removes itself.
struct Coin {
    platform::Group group;
    platform::Point origin;

    void fly() const;
};

} // namespace GameUIs
