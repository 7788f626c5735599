#pragma once

#include "support/Play.h"

namespace support {

/// A start from a file that held `content`, edited by hand.
struct MendedCase {
    std::string content;
    /// Keys and places from 0, such as "rate.status" or "0.count".
    const char* path;
    /// What the file holds there once the game has saved it.
    platform::Value expected;
    /// Whether a value of the game's own was one that it never writes.
    bool isMended = true;
};

/// When the game mended a value, the copy beside the file holds the bytes as they were and one line of the log
/// names the file and the copy; otherwise there is neither. Takes the events.
void expectMended(Play& play, const std::string& file, const MendedCase& mended);

} // namespace support
