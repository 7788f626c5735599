#pragma once

#include "platform/Platform.h"

namespace backend {

/// A plain card above the whole game, which stands in for something that a phone would show. While it is up
/// it takes every touch and tap.
class Card : public platform::Owner {
public:
    /// A text in the two languages that a player may read.
    struct Words {
        const char* english;
        const char* korean;
    };

    /// Replaces a card that is up. `onTap` runs for a tap anywhere.
    void open(Words title, Words body, std::function<void()> onTap);
    void setBody(Words body) const;
    /// Fills a bar at the card's foot over `time`, then runs `onFull`, unless the card is closed first.
    void runBar(platform::Millis time, std::function<void()> onFull) const;
    void close() const { layer.remove(); }

private:
    platform::Group layer;
    platform::Text bodyText;
};

} // namespace backend
