#pragma once

#include "platform/DisplayTree.h"

#include <optional>
#include <vector>

namespace platform {

/// Follows the fingers on the screen, and works out which objects each touch and tap is for.
class TouchRouter {
public:
    struct Route {
        std::vector<NodeId> touchTargets; ///< Front to back.
        std::optional<NodeId> tapTarget;
    };

    explicit TouchRouter(const DisplayTree& tree) : tree(tree) {}

    /// Fingers that are already down are followed to their end either way.
    void setMultitouch(bool isOn) { isMultitouch = isOn; }

    /// An empty route for a finger that does not count.
    Route route(const Touch& touch);

    /// The "canceled" events that would end every touch.
    std::vector<Touch> cancellations() const;

private:
    struct Finger {
        int id;
        Point start;
        Point last;
        std::optional<NodeId> tapTarget; ///< Dropped once the finger has moved too far for a tap.
    };

    template <class Listener> std::vector<NodeId> listenersAt(Point point, Listener Node::*listener) const;

    const DisplayTree& tree;
    std::vector<Finger> fingers;
    bool isMultitouch = false;
};

} // namespace platform
