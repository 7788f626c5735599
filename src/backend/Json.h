#pragma once

#include "platform/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// Nothing for a text that is not JSON, or is nested deeper than any record could be.
std::optional<platform::Value> parseJson(std::string_view text);

/// The text with each byte that does not belong to a valid UTF-8 sequence replaced by U+FFFD, or nothing when
/// every byte does.
std::optional<std::string> mendedUtf8(std::string_view text);

/// On one line.
std::string toJson(const platform::Value& value);

} // namespace backend
