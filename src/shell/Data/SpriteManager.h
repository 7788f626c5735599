#pragma once

#include "platform/Display.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Data {

/// Where a sheet's picture is and how it is cut.
struct SheetLayout {
    std::string name;
    std::string path;
    platform::Size frame;
    int columns;
    std::vector<platform::Sequence> sequences;
};

/// Loads the image sheets once, and makes sprites of them.
class SpriteManager : public platform::Owner {
public:
    static constexpr std::string_view key = "spriteManager";

    /// Registers the main game's sheets.
    SpriteManager();

    /// On the first frame of the sheet's first sequence, not playing; `{}` for the layer means the screen's
    /// top level. A name that is not registered gives an empty handle and a line in the log.
    platform::Sprite getSprite(std::string_view name, platform::Group layer, platform::Point at) const;
    /// A sprite of the "unit" sheet, showing `sequence` at `size` across.
    platform::Sprite getUnit(std::string_view sequence, platform::Group layer, platform::Point at, double size) const;

    /// Throws `std::logic_error` when the name is taken.
    void addSheet(const SheetLayout& layout);

    // The stage design's sheets.
    void addMob0();
    void addCloud();
    void addStageStars();
    void addStageTiles();

    const auto& sheets() const { return sprites; }

private:
    std::map<std::string, std::shared_ptr<const platform::Sheet>, std::less<>> sprites;
};

} // namespace Data
