#pragma once

#include "platform/Color.h"
#include "platform/Events.h"
#include "platform/Owner.h"
#include "platform/Property.h"

namespace platform {

struct Node;

/// A checked handle to a display object, which the tree owns. It is copied and kept like a pointer. Once the
/// object is removed the handle is harmless: setters do nothing and getters give defaults.
class Object {
public:
    Object() = default;
    explicit Object(NodeId id) : nodeId(id) {}

    bool operator==(const Object&) const = default;

    NodeId id() const { return nodeId; }
    bool exists() const { return node() != nullptr; }
    /// Removes the object with its children, listeners and animations.
    void remove() const;

    double get(Property property) const;
    double x() const { return get(Property::x); }
    double y() const { return get(Property::y); }
    Point position() const { return {x(), y()}; }
    double xScale() const { return get(Property::xScale); }
    double yScale() const { return get(Property::yScale); }
    double rotation() const { return get(Property::rotation); }
    double alpha() const { return get(Property::alpha); }
    /// Before scaling.
    double width() const { return get(Property::width); }
    double height() const { return get(Property::height); }
    bool isVisible() const;
    /// On the screen, after every parent's transform.
    Box bounds() const;

    Point localToContent(Point local) const;
    Point contentToLocal(Point onScreen) const;

    Object set(Property property, double value) const;
    Object setX(double x) const { return set(Property::x, x); }
    Object setY(double y) const { return set(Property::y, y); }
    Object setPosition(Point point) const { return setX(point.x).setY(point.y); }
    Object setScale(double x, double y) const { return set(Property::xScale, x).set(Property::yScale, y); }
    Object setScale(double scale) const { return setScale(scale, scale); }
    /// Scales evenly, so that the object is shown this wide or this high.
    Object fitWidth(double shown) const { return width() > 0 ? setScale(shown / width()) : *this; }
    Object fitHeight(double shown) const { return height() > 0 ? setScale(shown / height()) : *this; }
    /// Degrees, clockwise.
    Object setRotation(double rotation) const { return set(Property::rotation, rotation); }
    Object setAlpha(double alpha) const { return set(Property::alpha, alpha); }
    /// The point of the object that sits at its position: (0, 0) is its top left, (1, 1) its bottom right.
    Object setAnchor(double x, double y) const;
    /// The colour of a rectangle or a text, or the tint of a picture.
    Object setFill(Color color) const;
    Object setVisible(bool isVisible) const;
    Object show() const { return setVisible(true); }
    Object hide() const { return setVisible(false); }
    Object toFront() const;
    /// For an object without a layer, that is beneath every scene.
    Object toBack() const;

    /// Adds white to a picture, from 0 to 1.
    Object setBrightness(double intensity) const { return set(Property::brightness, intensity); }
    /// Draws a picture in coarse blocks, which grow with both numbers; 1 and 1 leave it as it is.
    Object setPixelation(double cell, double scale) const {
        return set(Property::pixelCell, cell).set(Property::pixelScale, scale);
    }

    // An object has one listener of each kind, so attaching twice adds nothing.
    // A touch listener returns true to take the touch, false to let it go on down.
    Object onTouch(const Owner& owner, std::function<bool(const Touch&)> listener) const;
    Object onTap(const Owner& owner, std::function<void()> listener) const;
    Object clearTouch() const;
    Object clearTap() const;

protected:
    Node* node() const;

    template <class Field> Object assign(Field Node::*field, Field value) const {
        if (Node* self = node()) {
            self->*field = std::move(value);
        }
        return *this;
    }

private:
    NodeId nodeId;
};

/// Lets a chain of setters keep the handle's own type.
template <class Self> class Handle : public Object {
public:
    using Object::Object;

    Self set(Property property, double value) const { return same(Object::set(property, value)); }
    Self setX(double x) const { return same(Object::setX(x)); }
    Self setY(double y) const { return same(Object::setY(y)); }
    Self setPosition(Point point) const { return same(Object::setPosition(point)); }
    Self setScale(double x, double y) const { return same(Object::setScale(x, y)); }
    Self setScale(double scale) const { return same(Object::setScale(scale)); }
    Self fitWidth(double shown) const { return same(Object::fitWidth(shown)); }
    Self fitHeight(double shown) const { return same(Object::fitHeight(shown)); }
    Self setRotation(double rotation) const { return same(Object::setRotation(rotation)); }
    Self setAlpha(double alpha) const { return same(Object::setAlpha(alpha)); }
    Self setAnchor(double x, double y) const { return same(Object::setAnchor(x, y)); }
    Self setFill(Color color) const { return same(Object::setFill(color)); }
    Self setVisible(bool isVisible) const { return same(Object::setVisible(isVisible)); }
    Self show() const { return setVisible(true); }
    Self hide() const { return setVisible(false); }
    Self toFront() const { return same(Object::toFront()); }
    Self toBack() const { return same(Object::toBack()); }
    Self setBrightness(double intensity) const { return same(Object::setBrightness(intensity)); }
    Self setPixelation(double cell, double scale) const { return same(Object::setPixelation(cell, scale)); }

private:
    static Self same(Object object) { return Self(object.id()); }
};

} // namespace platform
