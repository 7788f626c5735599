/*
 * Creates display objects and carries out the calls on their handles. The new... functions all go
 * through newNode, which adds a node to the tree, places it, lets the caller fill it in and
 * returns its id for the handle. Later calls look the node up by that id and do nothing if it has
 * gone. Sprites keep a place in their sequence and the time since which they have been playing,
 * from which the current frame is worked out.
 */
#include "platform/Display.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace platform {

namespace {

// An empty handle means the stage, while a handle to a layer that has gone gives null.
Node* nodeOfLayer(Group layer) {
    const DisplayTree& tree = runtime().tree();
    return layer == Group{} ? &tree.stage() : tree.find(layer.id());
}

template <class Fill> NodeId newNode(NodeKind kind, Group layer, Point at, Fill fill) {
    Node* parent = nodeOfLayer(layer);
    DisplayTree& tree = runtime().tree();
    Node& node = tree.add(kind, parent ? *parent : tree.stage());
    node[Property::x] = at.x;
    node[Property::y] = at.y;
    fill(node);
    const NodeId id = node.id;
    // When the layer has gone, the node is built on the stage and removed again, so the caller
    // gets a handle to an object that no longer exists instead of a failure. The id is copied
    // beforehand because the node does not survive this.
    if (!parent) {
        tree.remove(node);
    }
    return id;
}

void layOut(Node& node, std::string text, TextStyle style) {
    node.text = std::make_shared<TextLayout>(layOutText(std::move(text), std::move(style), host().resources));
    node.setSize(node.text->size);
}

} // namespace

Rect Rect::setCornerRadius(double radius) const {
    assign(&Node::cornerRadius, radius);
    return *this;
}

Rect Rect::setStroke(double width, Color color) const {
    assign(&Node::strokeWidth, width);
    assign(&Node::stroke, color);
    return *this;
}

Rect Rect::setImageFill(const std::string& path) const {
    assign(&Node::picture, &host().resources.loadPicture(path));
    return *this;
}

Sprite Sprite::setSequence(std::string_view name) const {
    if (Node* self = node()) {
        self->playback.sequence = &self->playback.sheet->sequence(name);
        // A new sequence starts at its first frame and stands still until play is called.
        self->playback.place = 0;
        self->playback.playingSince.reset();
    }
    return *this;
}

Sprite Sprite::setFrame(int frame) const {
    if (Node* self = node()) {
        Playback& playback = self->playback;
        // Frames count from 1 and places from 0. With 5 frames, 9 becomes place 4 and 0 becomes
        // place 0.
        playback.place = std::clamp(frame, 1, static_cast<int>(playback.sequence->frames.size())) - 1;
        if (playback.playingSince) {
            playback.playingSince = now();
        }
    }
    return *this;
}

Sprite Sprite::play() const {
    if (Node* self = node()) {
        Playback& playback = self->playback;
        // A sequence that plays once and stands on its last frame starts again from the first,
        // even if setFrame put it there. One that is still playing is left alone, so repeated
        // calls do not restart it.
        const bool hasRunOut =
            playback.sequence->loop == Loop::once && frame() == std::ssize(playback.sequence->frames);
        if (hasRunOut) {
            playback.place = 0;
        }
        if (hasRunOut || !playback.playingSince) {
            playback.playingSince = now();
        }
    }
    return *this;
}

Sprite Sprite::pause() const {
    if (Node* self = node()) {
        // The place is worked out while the start time is still set; clearing that first would
        // lose the progress.
        self->playback.place = self->playback.placeAt(now());
        self->playback.playingSince.reset();
    }
    return *this;
}

std::string Sprite::sequence() const {
    const Node* self = node();
    return self ? self->playback.sequence->name : std::string();
}

int Sprite::frame() const {
    const Node* self = node();
    return self ? self->playback.placeAt(now()) + 1 : 1;
}

Text Text::setText(std::string text) const {
    // Unchanged text skips the layout, so setting it every frame costs little.
    if (Node* self = node(); self && self->text->text != text) {
        layOut(*self, std::move(text), self->text->style);
    }
    return *this;
}

Group newGroup(Group layer) {
    return Group(newNode(NodeKind::group, layer, {}, [](Node&) {}));
}

Image newImage(Group layer, const std::string& path, Point at) {
    // Loaded before the node is made, so a load that throws leaves no node behind.
    const Picture& picture = host().resources.loadPicture(path);
    return Image(newNode(NodeKind::image, layer, at, [&](Node& node) {
        node.picture = &picture;
        node.setSize({static_cast<double>(picture.width), static_cast<double>(picture.height)});
    }));
}

Rect newRect(Group layer, const Box& box) {
    return Rect(newNode(NodeKind::rect, layer, box.centre(), [&](Node& node) { node.setSize(box.size()); }));
}

Rect newRoundedRect(Group layer, const Box& box, double cornerRadius) {
    return newRect(layer, box).setCornerRadius(cornerRadius);
}

Sprite newSprite(Group layer, std::shared_ptr<const Sheet> sheet, Point at) {
    return Sprite(newNode(NodeKind::sprite, layer, at, [&](Node& node) {
        node.picture = &sheet->picture();
        node.setSize(sheet->frameSize());
        node.playback.sequence = &sheet->sequences().front();
        // Moved last, because the lines above still read the sheet. The node then shares its
        // ownership, which keeps the sequence it points to alive.
        node.playback.sheet = std::move(sheet);
    }));
}

Text newText(Group layer, std::string text, Point at, TextStyle style) {
    return Text(
        newNode(NodeKind::text, layer, at, [&](Node& node) { layOut(node, std::move(text), std::move(style)); }));
}

Text newEmbossedText(Group layer, std::string text, Point at, TextStyle style) {
    // An emboss that the style already has is kept; the default fills in only when there is none.
    style.emboss = style.emboss.value_or(Emboss{});
    return newText(layer, std::move(text), at, std::move(style));
}

Group overlayLayer() {
    return Group(runtime().tree().overlay().id);
}

} // namespace platform
