/*
 * Turns a finger's position on a track into a stepped value. Both the stored option and each drag
 * pass through nearest, and setValue then moves the pictures and reports to onMove. Nothing here
 * stores the option.
 */
#include "contest/Commons/SizeButton.h"

#include "contest/Services.h"
#include "hub/Commons/Palette.h"

#include <algorithm>

namespace Commons {

using namespace platform;
using namespace shell;

SizeButton::SizeButton(std::string name, const Data::LayoutBox& track, double knobSize, Values values,
                       std::function<void(double)> onMove)
    : Button(std::move(name)), track(track), reach{track.x, track.y, track.width + 2 * knobSize, 2 * knobSize},
      values(values), onMove(std::move(onMove)), value(values.initial) {
    const Rect groove = newRoundedRect({}, track, track.height / 2).setFill(palette::stoneShade);
    filled = newRoundedRect({}, track, track.height / 2).setFill(palette::gold).setAnchor(0, 0.5).setX(track.left());
    knob = sprites().getSprite(contest::buttonSheet, {}, track.centre()).setSequence("knob").fitWidth(knobSize);
    images = {groove, filled, knob};
    setVisible(false);
}

void SizeButton::startPlay() {
    // A stored value is snapped as well, so one that is off the steps or out of range still gives
    // a valid knob position.
    setValue(nearest(profile().getOption(name()).value_or(values.initial)));
}

void SizeButton::setSelected(bool isDown) {
    if (isDown) {
        sounds().sound("button1");
    }
    setCursorSelected(isDown);
}

void SizeButton::movePoint(double x) {
    // A finger beyond the track gives a value outside the range, which nearest clamps.
    const double next = nearest(std::lerp(values.min, values.max, (x - track.left()) / track.width));
    if (next != value) {
        setValue(next);
    }
}

double SizeButton::nearest(double wanted) const {
    // From 0.5 to 1.5 in steps of 0.1, a wanted 0.83 is 3.3 steps, rounded to 3, and gives 0.8. A
    // gap finer than a thousandth would be lost in the last rounding.
    const double steps = std::round((std::clamp(wanted, values.min, values.max) - values.min) / values.gap);
    // Tenths do not add up exactly, and the value is stored and reported as it is.
    constexpr double precision = 1000;
    return std::round((values.min + steps * values.gap) * precision) / precision;
}

void SizeButton::setValue(double next) {
    value = next;
    // In that range, 0.8 on a track 200 wide fills 60.
    const double length = track.width * (value - values.min) / (values.max - values.min);
    filled.setWidth(length);
    knob.setX(track.left() + length);
    onMove(value);
}

} // namespace Commons
