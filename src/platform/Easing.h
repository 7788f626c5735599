#pragma once

namespace platform {

/// Maps the share of an animation's time that has passed to the share of the way, both 0 at the start and 1
/// at the end.
using Easing = double (*)(double);

/// The curves start slowly as they stand; the templates make the other forms: `ease::out<ease::back>`.
namespace ease {

double linear(double time);
double quad(double time);
double cubic(double time);
double quart(double time);
double quint(double time);
double sine(double time);
double expo(double time);
double back(double time);
double elastic(double time);
double bounce(double time);

template <Easing curve> double in(double time) {
    return curve(time);
}

template <Easing curve> double out(double time) {
    return 1 - curve(1 - time);
}

template <Easing first, Easing second> double halves(double time) {
    return time < 0.5 ? first(2 * time) / 2 : (1 + second(2 * time - 1)) / 2;
}

template <Easing curve> double inOut(double time) {
    return halves<curve, out<curve>>(time);
}

template <Easing curve> double outIn(double time) {
    return halves<out<curve>, curve>(time);
}

} // namespace ease

} // namespace platform
