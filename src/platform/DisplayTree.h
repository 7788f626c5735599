#pragma once

#include "platform/Node.h"

#include <memory>
#include <vector>

namespace platform {

/// Owns every display object.
class DisplayTree {
public:
    DisplayTree();

    /// Null once the node has been removed.
    Node* find(NodeId id) const {
        Node* node = id.slot < slots.size() ? slots[id.slot].get() : nullptr;
        return node && node->id == id ? node : nullptr;
    }

    /// Makes a node in front of its parent's other children.
    Node& add(NodeKind kind, Node& parent);
    /// Removes the node and all below it.
    void remove(Node& node);
    /// Puts a node in front of its siblings, or behind them.
    static void moveToFront(Node& node);
    static void moveToBack(Node& node);

    const Node& root() const { return top; }
    /// The screen's top level, where objects without a layer go.
    Node& stage() const { return *top.children.front(); }
    /// Above the whole game, for what the system puts up.
    Node& overlay() const { return *top.children.back(); }

    std::size_t size() const { return slots.size() - freeSlots.size(); }

private:
    void release(Node& node);

    Node top;
    std::vector<std::unique_ptr<Node>> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t generation = 0;
};

} // namespace platform
