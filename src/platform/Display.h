#pragma once

#include "platform/Object.h"
#include "platform/Sheet.h"
#include "platform/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A layer. The default one, `Group{}`, stands for the screen's top level wherever a layer is asked for.
class Group : public Handle<Group> {
public:
    using Handle::Handle;
};

class Image : public Handle<Image> {
public:
    using Handle::Handle;

    /// In content units, in place of one unit for each pixel.
    Image setSize(Size size) const { return set(Property::width, size.width).set(Property::height, size.height); }
};

class Rect : public Handle<Rect> {
public:
    using Handle::Handle;

    Rect setWidth(double width) const { return set(Property::width, width); }
    Rect setCornerRadius(double radius) const;
    /// The stroke is centred on the edge.
    Rect setStroke(double width, Color color) const;
    /// Stretches a picture over the rectangle.
    Rect setImageFill(const std::string& path) const;
};

class Sprite : public Handle<Sprite> {
public:
    using Handle::Handle;

    /// Stops on the sequence's first frame.
    Sprite setSequence(std::string_view name) const;
    /// From 1, within the sequence; a number beyond either end gives that end.
    Sprite setFrame(int frame) const;
    /// Plays on from the frame shown; a sequence that has run out starts again.
    Sprite play() const;
    Sprite pause() const;

    std::string sequence() const;
    int frame() const;
};

class Text : public Handle<Text> {
public:
    using Handle::Handle;

    Text setText(std::string text) const;
    Text setNumber(int number) const { return setText(std::to_string(number)); }
};

// Each new object is visible, white, anchored at its centre and in front of the others in its layer.
// One made in a layer that has been removed is gone from the start.

Group newGroup(Group layer = {});
Image newImage(Group layer, const std::string& path, Point at);
Rect newRect(Group layer, const Box& box);
Rect newRoundedRect(Group layer, const Box& box, double cornerRadius);
/// On the first frame of the sheet's first sequence, not playing.
Sprite newSprite(Group layer, std::shared_ptr<const Sheet> sheet, Point at);
Text newText(Group layer, std::string text, Point at, TextStyle style);
/// A text with the default `Emboss`, unless the style has its own.
Text newEmbossedText(Group layer, std::string text, Point at, TextStyle style);

/// The layer above the whole game, for what the system puts up.
Group overlayLayer();

} // namespace platform
