/*
 * Keeps a record of each finger that counts, from its first touch to its end or cancellation. The
 * tap target is fixed when the finger goes down, while the touch targets are worked out afresh
 * from the tree at each event.
 */
#include "platform/TouchRouter.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double tapReach = 10;

/// The edge counts, with room for rounding: a release outside the window is reported on the screen's edge.
bool isOver(const Node& node, Point point) {
    constexpr double slack = 1e-6;
    return node.bounds().grown(slack).contains(point);
}

// Later children count as in front of earlier ones, and a node as behind its children. An
// invisible node hides its whole subtree from the search.
template <class Visit> void frontToBack(const Node& node, Visit& visit) {
    if (node.isVisible) {
        std::for_each(node.children.rbegin(), node.children.rend(),
                      [&](const Node* child) { frontToBack(*child, visit); });
        visit(node);
    }
}

} // namespace

template <class Listener> std::vector<NodeId> TouchRouter::listenersAt(Point point, Listener Node::*listener) const {
    std::vector<NodeId> found;
    auto visit = [&](const Node& node) {
        if (node.*listener && isOver(node, point)) {
            found.push_back(node.id);
        }
    };
    frontToBack(tree.root(), visit);
    return found;
}

TouchRouter::Route TouchRouter::route(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // A finger that goes down again without a reported end starts afresh. Its old record has
        // to go before the check for `empty`, or it would shut out its own new touch.
        std::erase_if(fingers, [&](const Finger& finger) { return finger.id == touch.finger; });
        if (isMultitouch || fingers.empty()) {
            const auto tappable = listenersAt(touch.point, &Node::tapListener);
            fingers.push_back({touch.finger, touch.point, touch.point,
                               tappable.empty() ? std::nullopt : std::optional(tappable.front())});
        }
    }
    const auto finger = std::ranges::find(fingers, touch.finger, &Finger::id);
    if (finger == fingers.end()) {
        return {};
    }
    finger->last = touch.point;
    // Measured from the start, not from the last point: going from (100, 100) to (106, 108) is a
    // distance of 10 and ends the tap. Coming back does not restore it.
    if (distance(finger->start, touch.point) >= tapReach) {
        finger->tapTarget.reset();
    }

    // Built before the erasure below, which makes `finger` invalid.
    Route route{listenersAt(touch.point, &Node::touchListener),
                touch.phase == TouchPhase::ended ? finger->tapTarget : std::nullopt};
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::canceled) {
        fingers.erase(finger);
    }
    return route;
}

std::vector<Touch> TouchRouter::cancellations() const {
    std::vector<Touch> touches;
    touches.reserve(fingers.size());
    for (const Finger& finger : fingers) {
        // The last known point is used, so the cancellation goes to the listeners under the
        // finger's latest position.
        touches.push_back({TouchPhase::canceled, finger.last, finger.id});
    }
    return touches;
}

} // namespace platform
