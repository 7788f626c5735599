#pragma once

#include "platform/Geometry.h"
#include "platform/Resources.h"
#include "platform/Time.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Loop { once, repeat, bounce };

/// A named run through a sheet's frames.
struct Sequence {
    std::string name;
    std::vector<int> frames; ///< Frames of the sheet, from 1.
    Millis time = 500ms;     ///< For one pass over the frames.
    Loop loop = Loop::repeat;

    /// The place in `frames`, from 0, after playing for `elapsed` from the place `start`.
    int placeAfter(int start, Millis elapsed) const;
};

/// The frames `first` to `last`, both included.
std::vector<int> frameRun(int first, int last);

/// A rectangle of a picture's pixels.
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    auto operator<=>(const Region&) const = default;
};

/// A picture cut into equal frames, which run left to right and then down, with its sequences.
class Sheet {
public:
    /// `frame` is in content units; the picture may hold a whole multiple of that resolution, and may end
    /// after its last used row. Throws `ResourceError` when it does not fit the grid or lacks a frame.
    Sheet(const Picture& picture, Size frame, int columns, std::vector<Sequence> sequences);

    const Picture& picture() const { return *source; }
    Size frameSize() const { return frame; }
    const std::vector<Sequence>& sequences() const { return all; }

    /// Throws `ResourceError` when the sheet has none of that name.
    const Sequence& sequence(std::string_view name) const;
    Region region(int sheetFrame) const;

private:
    const Picture* source;
    Size frame;
    int columns;
    int resolution;
    std::vector<Sequence> all;
};

} // namespace platform
