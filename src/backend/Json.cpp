#include "backend/Json.h"

#include <nlohmann/json.hpp>

namespace backend {

using platform::Value;

namespace {

/// Copying and comparing a `Value` recurse, so its depth must be bounded.
constexpr int deepestNesting = 64;

struct TooDeep {};

Value toValue(const nlohmann::json& json, int depth) {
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
        Value::Record members;
        for (const auto& [key, member] : json.items()) {
            members.push_back({key, toValue(member, depth + 1)});
        }
        return members;
    }
    if (json.is_number()) {
        const bool isTooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
        return json.is_number_float() || isTooLarge ? Value(json.get<double>()) : Value(json.get<std::int64_t>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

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
            json[key] = std::visit(*this, member.get());
        }
        return json;
    }
};

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    try {
        return json.is_discarded() ? std::nullopt : std::optional(toValue(json, 0));
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string toJson(const Value& value) {
    return std::visit(FromValue(), value.get()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace backend
