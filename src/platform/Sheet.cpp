/*
 * Finds which frame of a sequence is due at a given time and where that frame lies in its picture.
 * The constructor checks the picture against the grid and the sequences, so a bad sheet fails on
 * loading and not while it is drawn.
 */
#include "platform/Sheet.h"

#include "platform/ResourceError.h"

#include <algorithm>
#include <cstdint>
#include <fmt/core.h>
#include <numeric>

namespace platform {

int Sequence::placeAfter(int start, Millis elapsed) const {
    // With a single frame the bounce cycle below would be 0, and the remainder by it undefined.
    const auto count = std::ssize(frames);
    if (count < 2) {
        return 0;
    }
    // The tolerance keeps rounding from showing a frame late: with 4 frames in 500 ms, 124.99995
    // ms already counts as step 1.
    const auto step = start + static_cast<std::int64_t>((elapsed + timeTolerance) / time * static_cast<double>(count));
    if (loop == Loop::bounce) {
        // The end frames are not shown twice: 4 frames make a cycle of 6, with the places 0, 1, 2,
        // 3, 2, 1.
        const auto cycle = 2 * (count - 1);
        return static_cast<int>(std::min(step % cycle, cycle - step % cycle));
    }
    return static_cast<int>(loop == Loop::once ? std::min<std::int64_t>(step, count - 1) : step % count);
}

std::vector<int> frameRun(int first, int last) {
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

Sheet::Sheet(const Picture& picture, Size frame, int columns, std::vector<Sequence> sequences)
    : source(&picture), frame(frame), columns(columns),
      resolution(static_cast<int>(picture.width / (columns * frame.width))), all(std::move(sequences)) {
    // The division dropped any fraction, so multiplying back reveals a misfit: 1000 pixels for 4
    // frames of 100 units give 2, and 800 is not 1000.
    if (resolution * columns * frame.width != picture.width) {
        throw ResourceError(
            fmt::format("{}: its width is no multiple of {} frames of {} units", picture.path, columns, frame.width));
    }
    for (const Sequence& each : all) {
        // The highest frame lies in the lowest row used, so checking it covers the others. A
        // sequence needs at least one frame here.
        const Region last = region(std::ranges::max(each.frames));
        if (last.top + last.height > picture.height) {
            throw ResourceError(fmt::format("{}: it ends before the frames of \"{}\"", picture.path, each.name));
        }
    }
}

const Sequence& Sheet::sequence(std::string_view name) const {
    const auto found = std::ranges::find(all, name, &Sequence::name);
    if (found == all.end()) {
        throw ResourceError(fmt::format("{}: no sequence \"{}\"", source->path, name));
    }
    return *found;
}

Region Sheet::region(int sheetFrame) const {
    const int width = static_cast<int>(frame.width) * resolution;
    const int height = static_cast<int>(frame.height) * resolution;
    // With 4 columns and frames of 200 by 100 pixels, frame 6 starts at left 200, top 100.
    return {(sheetFrame - 1) % columns * width, (sheetFrame - 1) / columns * height, width, height};
}

} // namespace platform
