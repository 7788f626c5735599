/*
 * Walks the visible tree depth first and turns it into a flat list for one moment in time.
 * Transforms and alpha build up on the way down, and groups add no item of their own. Children are
 * visited in their stored order, which gives the list its back to front order.
 */
#include "platform/DrawList.h"

#include <algorithm>

namespace platform {

namespace {

// The sprite's frame is worked out from `now`, so nothing in the node changes. A node with neither
// sheet nor picture gets an empty region.
Region regionOf(const Node& node, Millis now) {
    if (const Playback& playback = node.playback; playback.sheet) {
        return playback.sheet->region(playback.sequence->frames[playback.placeAt(now)]);
    }
    return node.picture ? Region{0, 0, node.picture->width, node.picture->height} : Region{};
}

void collect(const Node& node, const Transform& outer, double outerAlpha, Millis now, DrawList& list) {
    // Capped before multiplying, so an alpha of 1.2 under a parent at 0.5 gives 0.5, not 0.6. A
    // hidden or fully transparent group drops its whole subtree.
    const double alpha = outerAlpha * std::min(node[Property::alpha], 1.0);
    if (!node.isVisible || alpha <= 0) {
        return;
    }
    Transform transform = outer.then(node.transform());
    if (node.kind == NodeKind::group) {
        for (const Node* child : node.children) {
            collect(*child, transform, alpha, now, list);
        }
        return;
    }
    const Box box = node.localBox();
    // Moves the origin from the anchor to the centre: a 100 by 40 box anchored at its top left has
    // its centre at (50, 20).
    transform.origin = transform.apply(box.centre());
    list.push_back({.node = node.id,
                    .kind = node.kind,
                    .transform = transform,
                    .size = box.size(),
                    .alpha = alpha,
                    .fill = node.fill,
                    .stroke = node.stroke,
                    .strokeWidth = node.strokeWidth,
                    .cornerRadius = node.cornerRadius,
                    .picture = node.picture,
                    .region = regionOf(node, now),
                    .brightness = node[Property::brightness],
                    .pixelBlock = node[Property::pixelCell] * std::sqrt(std::max(node[Property::pixelScale], 1.0)),
                    .text = node.text});
}

} // namespace

void flatten(const Node& root, Millis now, DrawList& list) {
    list.clear();
    collect(root, {}, 1, now, list);
}

} // namespace platform
