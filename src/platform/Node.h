#pragma once

#include "platform/Color.h"
#include "platform/Events.h"
#include "platform/Owner.h"
#include "platform/Property.h"
#include "platform/Sheet.h"
#include "platform/TextLayout.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class NodeKind : std::uint8_t { group, image, sprite, rect, text };

/// Where a sprite stands in its sequence. The frame follows from the clock, so playing costs nothing.
struct Playback {
    std::shared_ptr<const Sheet> sheet;
    const Sequence* sequence = nullptr;
    int place = 0;
    std::optional<Millis> playingSince;

    int placeAt(Millis now) const { return playingSince ? sequence->placeAfter(place, now - *playingSince) : place; }
};

/// One object of the display tree. Only the platform sees nodes; the game holds `Object` handles.
struct Node {
    NodeId id;
    NodeKind kind = NodeKind::group;
    bool isVisible = true;
    Node* parent = nullptr;
    std::vector<Node*> children; ///< Back to front.

    /// By `Property`; everything starts at 0 but the scales, the alpha and the pixelation.
    std::array<double, propertyCount> values{0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1};
    Point anchor{0.5, 0.5};
    Color fill = white;
    Color stroke = white;
    double strokeWidth = 0;
    double cornerRadius = 0;
    const Picture* picture = nullptr;
    Playback playback;
    std::shared_ptr<const TextLayout> text;

    /// By `Property`: the one animation that may write it.
    std::array<AnimationId, propertyCount> drivers{};
    Callback<bool(const Touch&)> touchListener;
    Callback<void()> tapListener;

    double& operator[](Property property) { return values[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const { return values[static_cast<std::size_t>(property)]; }
    AnimationId& driver(Property property) { return drivers[static_cast<std::size_t>(property)]; }

    void setSize(Size size);
    /// From this node's space to its parent's.
    Transform transform() const;
    /// From this node's space to the screen's.
    Transform screenTransform() const;
    /// What the node covers in its own space, where its anchor is the origin.
    Box localBox() const;
    /// On the screen; for a group, around its visible children.
    Box bounds() const;
    /// Visible, with all its parents.
    bool isShown() const;
};

} // namespace platform
