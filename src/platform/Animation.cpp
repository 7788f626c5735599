/*
 * Turns a chain of calls on a handle into changes to the tween that the runtime's animator keeps
 * under the handle's id. Each call looks the tween up afresh and does nothing once it is over, so
 * a handle may outlive its animation.
 */
#include "platform/Animation.h"

#include "platform/Runtime.h"

namespace platform {

Tween* Animation::tween() const {
    return runtime().animator().find(id);
}

// Field is deduced from the member pointer as well, which is why callers may pass a braced owner
// and callback.
template <class Field> Animation Animation::assign(Field Tween::*field, Field value) const {
    if (Tween* self = tween()) {
        self->*field = std::move(value);
    }
    return *this;
}

Animation Animation::after(Millis delay) const {
    return assign(&Tween::delay, std::max(delay, Millis::zero()));
}

Animation Animation::over(Millis time) const {
    return assign(&Tween::time, std::max(time, Millis::zero()));
}

Animation Animation::eased(Easing easing) const {
    return assign(&Tween::easing, easing);
}

Animation Animation::tagged(std::string tag) const {
    return assign(&Tween::tag, std::move(tag));
}

// Two calls for one property keep two tracks; they are written in order, so the later one wins.
Animation Animation::to(Property property, double value) const {
    if (Tween* self = tween()) {
        self->tracks.push_back({property, value});
    }
    return *this;
}

// The period is stored as the tween's time. A swinging tween has no end, so its completion
// callback and its ending never run.
Animation Animation::swing(Millis period) const {
    return over(period).assign(&Tween::isSwinging, true);
}

Animation Animation::onStart(const Owner& owner, std::function<void()> callback) const {
    return assign(&Tween::onStart, {owner, std::move(callback)});
}

Animation Animation::then(const Owner& owner, std::function<void()> callback) const {
    return assign(&Tween::onComplete, {owner, std::move(callback)});
}

Animation Animation::onStart(void (*callback)()) const {
    return onStart(runtime(), callback);
}

Animation Animation::then(void (*callback)()) const {
    return then(runtime(), callback);
}

Animation Animation::thenHide() const {
    return assign(&Tween::ending, Tween::Ending::hide);
}

Animation Animation::thenRemove() const {
    return assign(&Tween::ending, Tween::Ending::remove);
}

void Animation::cancel() const {
    // Only marks the tween: find stops returning it at once, and the animator drops it in its next
    // advance.
    assign(&Tween::state, Tween::State::over);
}

Animation animate(Object target) {
    return Animation(runtime().animator().add(target.id(), now()));
}

Animation timer(Millis time) {
    return Animation(runtime().animator().add(std::nullopt, now())).over(time);
}

void cancel(std::string_view tag) {
    runtime().animator().cancelTag(tag);
}

void cancel(Object target) {
    runtime().animator().cancelTarget(target.id());
}

} // namespace platform
