#pragma once

#include "platform/Display.h"
#include "shell/Data/MetaManager.h"

namespace Data {

/// A rounded rectangle with a stroke.
struct FramedBox : LayoutBox {
    double round;
    double stroke;
};

/// The places of a score bar's three pieces.
struct ScoreBarLayout {
    FramedBox base;
    platform::Point score; ///< The text's right edge.
    double fontSize;
    FramedBox bar;
};

/// The layout that the contest map adds to the screen's metrics.
class ContestMetrics : public platform::Owner {
public:
    static constexpr std::string_view key = "contestMetrics";

    struct Pos {
        /// The unit of the boards. The option board is 18 of them high, and must fit on the screen.
        double ui;
        /// The playfield: an upright band down the middle, whose width sizes the skin card.
        LayoutBox map;
    };

    struct Uis {
        double round;
        double stroke;
        LayoutBox levelscore;
        ScoreBarLayout trophy;
    };

    struct MaxCounts {
        int skin;
    };

    static constexpr MaxCounts maxCounts{.skin = 8};

    explicit ContestMetrics(const MetaManager& meta);

    /// The place that lies so many `pos.ui` from the layout's centre.
    platform::Point at(double across, double down) const {
        return pos.map.centre() + platform::Point{across, down} * pos.ui;
    }
    /// A square of one `pos.ui` there.
    LayoutBox squareAt(double across, double down) const;
    /// Where a skin is presented: the middle of the playfield's upper half.
    platform::Point showcase() const { return {pos.map.x, pos.map.y - pos.map.height / 4}; }

    /// Gives a board's panel its fill and its rim.
    platform::Rect setBaseColor(platform::Rect panel) const;

    const Pos pos;
    const Uis uis;
};

} // namespace Data
