#pragma once

#include "platform/Platform.h"

namespace GameUIs {

/// An entry of the tally: a kind of fruit, and how many of it were caught.
class Result {
public:
    /// It appears as the last of the row; `index` counts from 1.
    Result(int seq, int index);

    int kind() const { return seq; }
    void addCount(int amount);
    /// Slides to its place in a row of that many entries.
    void reloadPos(int entries) const;
    /// Flies off after the delay. The pictures see to that themselves, so the entry can go at once.
    void clearSelf(platform::Millis delay) const;

private:
    platform::Point placeAmong(int entries) const;

    int seq;
    int index;
    int count = 1;
    platform::Group images;
    platform::Text text;
};

} // namespace GameUIs
