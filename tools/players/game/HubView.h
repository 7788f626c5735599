#pragma once

#include "drive/Look.h"

#include <array>

namespace players::game {

inline constexpr int itemCount = 3;

/// The sequence of an item's picture; `item` counts from 0.
std::string itemName(int item);

/// The hub as the player reads it from one picture.
struct HubView {
    struct Mission {
        std::string sequence; ///< Of its icon.
        bool isClear = false;
    };

    /// An item on sale.
    struct Offer {
        platform::Point button;
        int price = 0;
        int held = 0;
    };

    /// An open kind of fruit within the stall.
    struct Slot {
        platform::Point button;
        int kind = 0;
        int stock = 0;
    };

    /// Throws `std::runtime_error` when the picture is not of the hub.
    explicit HubView(const drive::Look& look);

    /// Whether an unfinished mission has that icon.
    bool wants(std::string_view sequence) const;
    bool isLevelDone() const;

    int level = 0;
    int coins = 0;
    std::vector<Mission> missions;
    std::array<Offer, itemCount> offers;
    std::vector<Slot> stall;              ///< From left to right.
    std::optional<platform::Point> guide; ///< What the guide's arrow stands on.
};

} // namespace players::game
