#pragma once

#include "platform/Easing.h"
#include "platform/Object.h"
#include "platform/Time.h"

#include <string>
#include <string_view>

namespace platform {

struct Tween;

/// A checked handle to an animation, set up by a chain of calls:
///
///     animate(banner).after(3000ms).moveTo(centre).over(500ms).eased(ease::out<ease::back>).then(*this, ...);
///
/// Start values are read when the delay ends. Of two animations on one property the one that started later
/// moves it, and both complete. Without properties an animation is a timer.
class Animation {
public:
    Animation() = default;
    explicit Animation(AnimationId id) : id(id) {}

    Animation after(Millis delay) const;
    Animation over(Millis time) const;
    Animation eased(Easing easing) const;
    Animation tagged(std::string tag) const;

    Animation to(Property property, double value) const;
    Animation xTo(double x) const { return to(Property::x, x); }
    Animation yTo(double y) const { return to(Property::y, y); }
    Animation moveTo(Point point) const { return xTo(point.x).yTo(point.y); }
    Animation scaleTo(double x, double y) const { return to(Property::xScale, x).to(Property::yScale, y); }
    Animation scaleTo(double scale) const { return scaleTo(scale, scale); }
    Animation rotateTo(double rotation) const { return to(Property::rotation, rotation); }
    Animation alphaTo(double alpha) const { return to(Property::alpha, alpha); }

    /// Goes there and back once a period until cancelled.
    Animation swing(Millis period) const;
    Animation blink(Millis period) const { return alphaTo(0).eased(ease::inOut<ease::sine>).swing(period); }

    /// Runs when the delay ends.
    Animation onStart(const Owner& owner, std::function<void()> callback) const;
    /// Runs on completion, after `thenHide` or `thenRemove` has acted.
    Animation then(const Owner& owner, std::function<void()> callback) const;
    // A callback that captures nothing speaks to no object, so it needs no owner.
    Animation onStart(void (*callback)()) const;
    Animation then(void (*callback)()) const;
    Animation thenHide() const;
    Animation thenRemove() const;

    /// Like every way of cancelling, it leaves values where they are and never runs the completion.
    void cancel() const;

private:
    Tween* tween() const;
    template <class Field> Animation assign(Field Tween::*field, Field value) const;

    AnimationId id = 0;
};

/// An animation that ends with its object.
Animation animate(Object target);
/// A wait that belongs to no display object: `timer(500ms).then(*this, ...)`.
Animation timer(Millis time);

void cancel(std::string_view tag);
void cancel(Object target);

} // namespace platform
