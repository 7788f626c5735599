/*
 * Takes a snapshot of what a runtime would draw and answers questions about it. `Look::at` copies
 * the draw list into `Seen` objects in its order, and the queries search that copy, so a look does
 * not follow later frames. Searches for a single object start at the end of the list, where the
 * item drawn last, and so in front, is found first.
 */
#include "drive/Look.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace drive {

using namespace platform;

namespace {

// The names are indexed by the enum's value, so their order must match NodeKind; `at` throws for a
// value beyond them. The views point to literals and stay valid after the return.
std::string_view nameOf(NodeKind kind) {
    constexpr std::array names{"group", "image", "sprite", "rect", "text"};
    return names.at(static_cast<std::size_t>(kind));
}

template <class Matches> std::vector<Seen> all(const std::vector<Seen>& objects, Matches matches) {
    std::vector<Seen> found;
    std::ranges::copy_if(objects, std::back_inserter(found), matches);
    return found;
}

std::optional<Seen> frontMost(const std::vector<Seen>& objects, std::string Seen::*field, std::string_view value) {
    const auto found =
        std::find_if(objects.rbegin(), objects.rend(), [&](const Seen& seen) { return seen.*field == value; });
    return found == objects.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

Look Look::at(Runtime& runtime) {
    DrawList list;
    runtime.fillDrawList(list);
    // These two counts come from the tree and the animator, not from the draw list, so objectCount
    // can differ from the number of objects.
    Look look{{}, runtime.tree().size(), runtime.animator().size()};
    look.objects.reserve(list.size());
    for (const DrawItem& item : list) {
        // The node is read as a sprite only when it is one. Other kinds get an empty sequence and
        // frame 0.
        const bool isSprite = item.kind == NodeKind::sprite;
        look.objects.push_back({.kind = nameOf(item.kind),
                                .box = item.bounds(),
                                .alpha = item.alpha,
                                .rotation = item.transform.rotation,
                                .file = item.picture ? item.picture->path : "",
                                .sequence = isSprite ? Sprite(item.node).sequence() : "",
                                .frame = isSprite ? Sprite(item.node).frame() : 0,
                                .text = item.text ? item.text->text : "",
                                .pixelBlock = item.pixelBlock,
                                .isMirrored = item.transform.xScale < 0});
    }
    return look;
}

std::vector<Seen> Look::sprites(std::string_view sequence) const {
    return all(objects, [&](const Seen& seen) { return seen.sequence == sequence; });
}

std::vector<Seen> Look::spritesStarting(std::string_view prefix) const {
    return all(objects, [&](const Seen& seen) { return seen.sequence.starts_with(prefix); });
}

std::optional<Seen> Look::sprite(std::string_view sequence) const {
    return frontMost(objects, &Seen::sequence, sequence);
}

std::optional<Seen> Look::text(std::string_view whole) const {
    return frontMost(objects, &Seen::text, whole);
}

// The kind is not checked, so a sprite whose picture has this path is found as well as an image.
std::optional<Seen> Look::picture(std::string_view file) const {
    return frontMost(objects, &Seen::file, file);
}

// In drawing order, with repeated texts kept.
std::vector<std::string> Look::texts() const {
    std::vector<std::string> found;
    for (const Seen& seen : objects) {
        if (seen.kind == "text") {
            found.push_back(seen.text);
        }
    }
    return found;
}

} // namespace drive
