#pragma once

#include <array>
#include <cstddef>

namespace Data {

/// What the player's figure is made of, from back to front.
enum class Part { broom, body, cloak, hat };

inline constexpr std::array allParts{Part::broom, Part::body, Part::cloak, Part::hat};
/// Those that the shop sells, in its order.
inline constexpr std::array costumeParts{Part::hat, Part::cloak, Part::broom};

/// The word for a part in tables, saved files and the names of pictures.
constexpr const char* nameOf(Part part) {
    return std::array{"broom", "body", "cloak", "hat"}.at(static_cast<std::size_t>(part));
}

/// One value for each part.
template <class Value> class ByPart {
public:
    Value& operator[](Part part) { return values.at(static_cast<std::size_t>(part)); }
    const Value& operator[](Part part) const { return values.at(static_cast<std::size_t>(part)); }

private:
    std::array<Value, allParts.size()> values{};
};

} // namespace Data
