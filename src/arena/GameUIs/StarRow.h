#pragma once

#include "platform/Platform.h"

namespace GameUIs {

/// The stars of a battle, lined up under the result board's coin until they fly to the level badge.
class StarRow : public platform::Owner {
public:
    explicit StarRow(platform::Point centre) : centre(centre) {}
    ~StarRow() override { clear(); }

    int size() const { return static_cast<int>(stars.size()); }

    /// A long row is drawn smaller.
    void add();
    /// Sends them off from left to right. The star bar counts each as it arrives.
    void fly();
    /// Removes them, also those in flight.
    void clear();

private:
    platform::Point centre;
    std::vector<platform::Sprite> stars;
};

} // namespace GameUIs
