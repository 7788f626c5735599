#pragma once

// All that game code needs of the platform: display objects, animations, scenes, events, time and chance.

#include "platform/Animation.h"
#include "platform/Display.h"
#include "platform/Host.h"
#include "platform/Listeners.h"
#include "platform/Scene.h"

namespace platform {

/// The events that are not aimed at a display object.
struct Events {
    Listeners<> frame;
    Listeners<const Key&> key;
    Listeners<> system;                  ///< The application was suspended or resumed.
    Listeners<const std::string&> error; ///< An exception escaped a handler; this is its message.
};

const Host& host();
Events& events();

/// The game clock. It moves once a frame, and stands while the game is suspended.
Millis now();

/// A uniformly drawn whole number, both ends included.
int random(int lowest, int highest);
/// One of the whole numbers that lie within the bounds.
double randomWhole(double lowest, double highest);
/// A point with whole coordinates in a box, edges included.
Point randomPoint(const Box& box);

/// While it is off, as it is at first, only the first finger counts.
void setMultitouch(bool isOn);

} // namespace platform
