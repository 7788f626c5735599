/*
 * Converts between JSON text and `Value`, and mends text that is not valid UTF-8. Parsing builds
 * the library's own tree, which `toValue` then copies recursively; `toJson` goes the other way by
 * visiting each value with `FromValue`. `mendedUtf8` is not called by `parseJson`, which gives
 * nothing for a text with invalid bytes, so a caller who wants to rescue one mends it first.
 */
#include "backend/Json.h"

#include <nlohmann/json.hpp>

namespace backend {

using platform::Value;

namespace {

/// Copying and comparing a `Value` recurse, so its depth must be bounded.
constexpr int deepestNesting = 64;

struct TooDeep {};

Value toValue(const nlohmann::json& json, int depth) {
    // The root has depth 0, so a value inside 64 containers passes, and one inside 65 gives up the
    // whole text.
    if (depth > deepestNesting) {
        throw TooDeep();
    }
    if (json.is_array()) {
        Value::Array items;
        for (const auto& item : json) {
            items.push_back(toValue(item, depth + 1));
        }
        return items;
    }
    if (json.is_object()) {
        // The library's default object sorts by key, so members come in that order and not the
        // text's.
        Value::Record members;
        for (const auto& [key, member] : json.items()) {
            members.push_back({key, toValue(member, depth + 1)});
        }
        return members;
    }
    if (json.is_number()) {
        // The parser stores non-negative integers as unsigned. 9223372036854775807 still fits and
        // stays an integer; 9223372036854775808 becomes a double, losing precision but not its
        // sign.
        const bool isTooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
        return json.is_number_float() || isTooLarge ? Value(json.get<double>()) : Value(json.get<std::int64_t>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

// The ordered type writes members in the record's order, where the default one would sort them.
struct FromValue {
    using Json = nlohmann::ordered_json;

    Json operator()(std::monostate /*null*/) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const Value::Array& items) const {
        Json json = Json::array();
        for (const Value& item : items) {
            json.push_back(std::visit(*this, item.get()));
        }
        return json;
    }

    Json operator()(const Value::Record& members) const {
        Json json = Json::object();
        for (const auto& [key, member] : members) {
            // A repeated key keeps its first position and takes the last value.
            json[key] = std::visit(*this, member.get());
        }
        return json;
    }
};

/// The length of the valid UTF-8 sequence at the start of `text`, or 0. Overlong forms, surrogates and code
/// points above U+10FFFF are not valid.
std::size_t validSequence(std::string_view text) {
    const auto byte = [&](std::size_t place) { return static_cast<unsigned char>(text[place]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // Bounds for the second byte alone, narrowed after four leads: E0 and F0 raise the lower one
    // against overlong forms, ED lowers the upper one against surrogates, and F4 lowers it to stop
    // at U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // The size is tested first, so that a sequence cut off by the end of the text is never read
    // past it.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t place = 2; place < length; ++place) {
        if (byte(place) < 0x80 || byte(place) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::optional<std::string> mendedUtf8(std::string_view text) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string mended;
    bool isMended = false;
    while (!text.empty()) {
        const std::size_t length = validSequence(text);
        mended.append(length > 0 ? text.substr(0, length) : replacement);
        isMended = isMended || length == 0;
        // A bad sequence gives up only its first byte, and the next is tried as a new lead: E2 82
        // 41 becomes two replacements and "A".
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return isMended ? std::optional(std::move(mended)) : std::nullopt;
}

std::optional<Value> parseJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    try {
        return json.is_discarded() ? std::nullopt : std::optional(toValue(json, 0));
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string toJson(const Value& value) {
    // With the `replace` handler, invalid UTF-8 in a string is written as U+FFFD, where the
    // default handler would throw.
    return std::visit(FromValue(), value.get()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace backend
