/*
 * Holds one JSON-like value in a variant and reads it without throwing on a wrong type. The typed
 * readers give nothing for a mismatch, while `items` and `operator[]` fall back to shared empty
 * values, so a caller can walk through incomplete data unchecked. Records are searched linearly
 * and keep their members in insertion order.
 */
#include "platform/Value.h"

#include <algorithm>
#include <cmath>

namespace platform {

Value::Value() = default;
Value::Value(bool flag) : content(flag) {}
Value::Value(int number) : content(std::int64_t{number}) {}
Value::Value(std::int64_t number) : content(number) {}
Value::Value(double number) : content(number) {}
// Without this overload a string literal would turn into a bool, since that pointer conversion
// wins over building a `std::string`.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(Array items) : content(std::move(items)) {}
Value::Value(Record members) : content(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// The order of members does not count in records but the order of items does in arrays. A whole
// number and a double are different alternatives, so 1 and 1.0 are unequal.
bool Value::operator==(const Value& other) const {
    if (isRecord() && other.isRecord()) {
        const auto& members = std::get<Record>(content);
        return std::ranges::is_permutation(members, std::get<Record>(other.content));
    }
    return content == other.content;
}

std::optional<bool> Value::flag() const {
    const auto* held = std::get_if<bool>(&content);
    return held ? std::optional(*held) : std::nullopt;
}

std::optional<int> Value::whole() const {
    const auto held = number();
    // 3.0 passes as 3 and 3.5 gives nothing. NaN fails too, as it is unequal to itself.
    if (!held || std::floor(*held) != *held) {
        return std::nullopt;
    }
    // Larger numbers are pulled to the limit instead of being refused, which also keeps the cast
    // defined.
    return static_cast<int>(std::clamp<double>(*held, -wholeLimit, wholeLimit));
}

std::optional<double> Value::number() const {
    if (const auto* held = std::get_if<std::int64_t>(&content)) {
        // Beyond 2^53 a double cannot hold every whole number, so such values may be rounded.
        return static_cast<double>(*held);
    }
    const auto* held = std::get_if<double>(&content);
    return held ? std::optional(*held) : std::nullopt;
}

std::optional<std::string> Value::text() const {
    const auto* held = std::get_if<std::string>(&content);
    return held ? std::optional(*held) : std::nullopt;
}

const Value::Array& Value::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(content) : none;
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid, and lookups can be chained through a missing
    // key.
    static const Value null;
    if (const auto* members = std::get_if<Record>(&content)) {
        if (const auto found = std::ranges::find(*members, key, &Member::key); found != members->end()) {
            return found->value;
        }
    }
    return null;
}

Value& Value::set(std::string_view key, Value value) {
    // Anything that is not a record is thrown away here and replaced by an empty one.
    auto& members = isRecord() ? std::get<Record>(content) : content.emplace<Record>();
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
        found->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
    // Returning the object lets several calls be chained.
    return *this;
}

void Value::erase(std::string_view key) {
    // A value that is not a record is left as it is.
    if (auto* members = std::get_if<Record>(&content)) {
        std::erase_if(*members, [key](const Member& member) { return member.key == key; });
    }
}

} // namespace platform
