/*
 * Carries out handle calls on the live node. Each call looks the id up in the runtime's tree
 * afresh and keeps no pointer afterwards, so a handle may outlive its object. Setters return the
 * handle even when nothing was found, which keeps chains working.
 */
#include "platform/Object.h"

#include "platform/Runtime.h"

namespace platform {

Node* Object::node() const {
    return runtime().tree().find(nodeId);
}

void Object::remove() const {
    if (Node* self = node()) {
        runtime().tree().remove(*self);
    }
}

double Object::get(Property property) const {
    const Node* self = node();
    return self ? (*self)[property] : 0;
}

// Tells the node's own flag only; a hidden parent doesn't change the answer.
bool Object::isVisible() const {
    const Node* self = node();
    return self && self->isVisible;
}

Box Object::bounds() const {
    const Node* self = node();
    return self ? self->bounds() : Box{};
}

// For a removed object the point comes back unchanged, as it does in `contentToLocal`.
Point Object::localToContent(Point local) const {
    const Node* self = node();
    return self ? self->screenTransform().apply(local) : local;
}

Point Object::contentToLocal(Point onScreen) const {
    const Node* self = node();
    return self ? self->screenTransform().invert(onScreen) : onScreen;
}

// Stores the value unclamped. Limits apply on use: `flatten` caps alpha at 1, and `Node::localBox`
// treats a negative size as 0.
Object Object::set(Property property, double value) const {
    if (Node* self = node()) {
        (*self)[property] = value;
    }
    return *this;
}

Object Object::setAnchor(double x, double y) const {
    return assign(&Node::anchor, Point{x, y});
}

Object Object::setFill(Color color) const {
    return assign(&Node::fill, color);
}

Object Object::setVisible(bool isVisible) const {
    return assign(&Node::isVisible, isVisible);
}

Object Object::toFront() const {
    if (Node* self = node()) {
        DisplayTree::moveToFront(*self);
    }
    return *this;
}

Object Object::toBack() const {
    if (Node* self = node()) {
        DisplayTree::moveToBack(*self);
    }
    return *this;
}

// Assigning replaces the earlier listener along with its owner, so the last call wins.
Object Object::onTouch(const Owner& owner, std::function<bool(const Touch&)> listener) const {
    return assign(&Node::touchListener, {owner, std::move(listener)});
}

Object Object::onTap(const Owner& owner, std::function<void()> listener) const {
    return assign(&Node::tapListener, {owner, std::move(listener)});
}

// An empty callback has no living owner, so it tests false and calling it would give false.
Object Object::clearTouch() const {
    return assign(&Node::touchListener, {});
}

Object Object::clearTap() const {
    return assign(&Node::tapListener, {});
}

} // namespace platform
