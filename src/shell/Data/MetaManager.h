#pragma once

#include "platform/Owner.h"
#include "platform/Screen.h"
#include "shell/Data/LayoutBox.h"

#include <array>
#include <optional>
#include <string_view>

namespace Data {

/// The screen's metrics and the layout that follows from them, worked out once.
class MetaManager : public platform::Owner {
public:
    static constexpr std::string_view key = "metaManager";

    enum class Mode { phone, pad };

    struct Pos {
        LayoutBox screen; ///< The safe area.
        LayoutBox frame;  ///< The whole screen.
        LayoutBox map;    ///< The playfield.
        double top;       ///< The margin beside the playfield on "phone"; above and below it on "pad".
        double scale;
    };

    struct Potion : LayoutBox {
        double stroke;
    };

    struct Counter : LayoutBox {
        double round;
        double stroke;
        double step; ///< From one of its boxes to the next.
    };

    struct Uis {
        double width; ///< The stroke of the HUD's frames.
        LayoutBox timer, score, level, coin, pause, sound, review;
        LayoutBox homeButton, playButton;
        LayoutBox leftButton, rightButton; ///< The stage design's names for the same two places.
        Potion potion;
        Counter counter;
        LayoutBox option;
    };

    struct Field {
        Grid tile;
        LayoutBox map;
    };

    struct Strip {
        Grid tile;
        platform::Point centre;
    };

    struct Figure {
        platform::Point centre;
        double size;
    };

    struct Stages {
        Strip map;
        Figure unit;
    };

    struct Shops {
        Strip map;
        Figure unit;
        std::array<LayoutBox, 3> items;
        LayoutBox buy;
    };

    struct MaxCounts {
        int fruit;
        int level;
    };

    static constexpr MaxCounts maxCounts{.fruit = 31, .level = 71};
    /// The width of a tile of the stage design's strip, the same in both modes, so that it is known before
    /// that design's records are made.
    static constexpr double stageTileWidth = 128;
    /// The first is the platform's default font, which every text uses.
    static constexpr std::array fonts{"Fonts/1.ttf", "Fonts/InkwellHandSC-Regular.ttf"};

    explicit MetaManager(const platform::Screen& screen);

    platform::Point centre() const { return {x0, y0}; }

    /// The stage design's records; the shop's builds on the stage screen's.
    void initStages();
    void initShops();

    const double aw, ah; ///< The actual size.
    const double sw, sh; ///< The safe size.
    const double x0, y0; ///< The layout's centre.
    const Mode mode;
    const double unitSize;
    const double tileSize;
    const Pos pos;
    const Field tiles; ///< The mine grid.
    const Uis uis;
    const Field maps; ///< The hub's fruit strip.
    std::optional<Stages> stages;
    std::optional<Shops> shops;

private:
    double byMode(double onPhone, double onPad) const { return mode == Mode::phone ? onPhone : onPad; }
    Pos makePos() const;
    Field makeTiles() const;
    Uis makeUis() const;
    Field makeMaps() const;
};

} // namespace Data
