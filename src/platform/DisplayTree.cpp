/*
 * Keeps nodes in reusable slots that own them, while parents and children refer to each other by
 * raw pointer. An id pairs a slot with a rising generation, so one kept from a removed node no
 * longer matches once its slot is filled again.
 */
#include "platform/DisplayTree.h"

namespace platform {

DisplayTree::DisplayTree() {
    // The order matters: `stage` takes the first child of `top`, `overlay` the last.
    add(NodeKind::group, top);
    add(NodeKind::group, top);
}

Node& DisplayTree::add(NodeKind kind, Node& parent) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();

    Node& node = *(slots[slot] = std::make_unique<Node>());
    node.id = {slot, ++generation};
    node.kind = kind;
    node.parent = &parent;
    parent.children.push_back(&node);
    return node;
}

// Needs a parent, which `top` lacks. Only this link is cut, since everything below dies too.
void DisplayTree::remove(Node& node) {
    std::erase(node.parent->children, &node);
    release(node);
}

void DisplayTree::moveToFront(Node& node) {
    auto& siblings = node.parent->children;
    std::erase(siblings, &node);
    siblings.push_back(&node);
}

void DisplayTree::moveToBack(Node& node) {
    auto& siblings = node.parent->children;
    std::erase(siblings, &node);
    siblings.insert(siblings.begin(), &node);
}

void DisplayTree::release(Node& node) {
    for (Node* child : node.children) {
        release(*child);
    }
    // Noted before the reset, which destroys `node` and its id.
    freeSlots.push_back(node.id.slot);
    slots[freeSlots.back()].reset();
}

} // namespace platform
