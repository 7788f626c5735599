#pragma once

#include "platform/Owner.h"
#include "platform/Resources.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

/// The language codes. The saved option counts them from 1.
inline constexpr std::array<std::string_view, 2> langs{"EN", "KO"};

/// A program's texts in every language: the base of each program's table service.
class Script : public platform::Owner {
public:
    static constexpr std::string_view key = "propertyManager";

    /// Reads the table "script" of each folder; a later one adds to the earlier ones, and wins.
    Script(platform::Resources& resources, const std::vector<std::string_view>& folders);

    /// Throws `ResourceError` for a key that no table has.
    const std::string& getText(std::string_view textKey, std::string_view lang) const;
    /// Throws as `getText` does unless every key has a text in every language.
    void requireTexts(const std::vector<std::string>& textKeys) const;

private:
    using ByLanguage = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, ByLanguage, std::less<>> texts;
    std::string lastPath;
};

} // namespace Data
