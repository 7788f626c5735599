#pragma once

#include <cmath>
#include <numbers>

namespace platform {

/// A place or a displacement in content units, y pointing down.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    Point& operator-=(Point other) { return *this = *this - other; }

    double length() const { return std::sqrt(x * x + y * y); }
    /// In radians: 0 is +x, a quarter turn is +y.
    double angle() const { return std::atan2(y, x); }
};

inline Point polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
}

inline double distance(Point a, Point b) {
    return (a - b).length();
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its centre.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Box&) const = default;

    Point centre() const { return {x, y}; }
    Size size() const { return {width, height}; }
    double left() const { return x - width / 2; }
    double top() const { return y - height / 2; }
    double right() const { return x + width / 2; }
    double bottom() const { return y + height / 2; }

    /// Larger by `margin` on every side.
    Box grown(double margin) const { return {x, y, width + 2 * margin, height + 2 * margin}; }

    /// Strictly inside: a point on the edge is out.
    bool contains(Point point) const { return std::abs(point.x - x) < width / 2 && std::abs(point.y - y) < height / 2; }
};

/// Scales, then turns, then moves.
struct Transform {
    Point origin;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< Degrees, clockwise on the screen.

    bool operator==(const Transform&) const = default;

    // The first two are inline, since flattening the tree calls them for every object in each frame.
    Point apply(Point local) const {
        const Point scaled{local.x * xScale, local.y * yScale};
        return origin + (rotation == 0 ? scaled : turned(scaled, rotation));
    }
    /// The transform of a child that is placed by `inner` within this one. Nothing is ever sheared.
    Transform then(const Transform& inner) const {
        const bool isMirrored = xScale * yScale < 0;
        return {apply(inner.origin), xScale * inner.xScale, yScale * inner.yScale,
                rotation + (isMirrored ? -inner.rotation : inner.rotation)};
    }
    Point invert(Point outer) const;
    /// The upright bounds of a local box.
    Box bounds(const Box& local) const;

    static Point turned(Point point, double rotation);
};

} // namespace platform
