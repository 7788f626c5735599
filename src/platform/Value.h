#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// What a JSON file can hold. It is the form in which records cross the platform's edge; the game itself
/// works on structs.
class Value {
public:
    struct Member;
    using Array = std::vector<Value>;
    using Record = std::vector<Member>;
    using Content = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Record>;

    /// Whole numbers are read as at most this far from 0, so that a sum of two still fits an `int`.
    static constexpr int wholeLimit = 999'999'999;

    // None is inline, since `Member` is not complete until after this class.
    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array items);
    Value(Record members);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// The order of a record's keys does not count.
    bool operator==(const Value& other) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(content); }
    bool isArray() const { return std::holds_alternative<Array>(content); }
    bool isRecord() const { return std::holds_alternative<Record>(content); }

    // Each gives nothing when the value is of another type.
    std::optional<bool> flag() const;
    std::optional<int> whole() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;

    /// Empty unless this is an array.
    const Array& items() const;
    /// Null unless this is a record with that key.
    const Value& operator[](std::string_view key) const;
    /// Keeps a record's other keys; any other value becomes a record first.
    Value& set(std::string_view key, Value value);
    void erase(std::string_view key);

    const Content& get() const { return content; }

private:
    Content content;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace platform
