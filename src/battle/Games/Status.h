#pragma once

namespace Games {

/// Where a battle stands.
enum class Status { none, ready, doing, pause, resume, result, showResult, change };

enum class Item {
    item1 = 1, ///< A faster character.
    item2,     ///< Slower mobs.
    item3,     ///< A zone around the character in which every mob freezes.
};

/// An item can be used, or it is running.
enum class ItemStatus { ready, doing };

} // namespace Games
