/*
 * Works out where a node lies from its property values and its chain of parents. Nothing is
 * cached: each call climbs to the root again, so a changed value or parent shows at once.
 */
#include "platform/Node.h"

#include <algorithm>

namespace platform {

namespace {

// Works on edges, as boxes store centres: spans 0 to 10 and 20 to 40 join to centre 20, width 40.
Box around(const Box& a, const Box& b) {
    const Point least{std::min(a.left(), b.left()), std::min(a.top(), b.top())};
    const Point most{std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
    return {(least.x + most.x) / 2, (least.y + most.y) / 2, most.x - least.x, most.y - least.y};
}

} // namespace

void Node::setSize(Size size) {
    (*this)[Property::width] = size.width;
    (*this)[Property::height] = size.height;
}

Transform Node::transform() const {
    const Node& self = *this;
    return {{self[Property::x], self[Property::y]},
            self[Property::xScale],
            self[Property::yScale],
            self[Property::rotation]};
}

Transform Node::screenTransform() const {
    return parent ? parent->screenTransform().then(transform()) : transform();
}

Box Node::localBox() const {
    // An overshooting easing can take a size below 0 for a moment.
    const double width = std::max(0.0, (*this)[Property::width]);
    const double height = std::max(0.0, (*this)[Property::height]);
    // With anchor (0, 0), a width of 100 puts the centre at x = 50; anchor 1 puts it at -50.
    return {(0.5 - anchor.x) * width, (0.5 - anchor.y) * height, width, height};
}

Box Node::bounds() const {
    // Starts empty rather than as a zero box, which would stretch the result to the screen's
    // origin. With no visible child, the node's own box is used.
    std::optional<Box> all;
    for (const Node* child : children) {
        if (child->isVisible) {
            all = all ? around(*all, child->bounds()) : child->bounds();
        }
    }
    return all ? *all : screenTransform().bounds(localBox());
}

bool Node::isShown() const {
    return isVisible && (!parent || parent->isShown());
}

} // namespace platform
