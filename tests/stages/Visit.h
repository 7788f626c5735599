#pragma once

#include "shell/Services.h"
#include "support/Play.h"

#include <array>
#include <gmock/gmock.h>

namespace support {

inline constexpr const char* stageFile = "stagefile.json";

/// The stage design, on a 1136 x 640 screen unless told otherwise, for a player who wears the starter items.
class Visit : public Play {
public:
    static constexpr platform::Point middle{320, 320};
    // Where the navigation buttons stand on a 1136 x 640 screen.
    static constexpr platform::Point leftButton{-158, 550};
    static constexpr platform::Point rightButton{798, 550};

    /// Runs until the title is open for play. `game` holds fields of the game record, as JSON without the braces.
    explicit Visit(const std::string& game = {}, int potions = 5, drive::DeviceTraits traits = {})
        : Play("stages", std::move(traits), {{stageFile, recordOf(game, potions)}}) {
        settleIn("Scenes.Home");
    }

    /// Waits for a scene and for its buttons, and forgets the events so far.
    void settleIn(const std::string& name) {
        runToScene(name, 6s);
        run(2100ms);
        takeEvents();
    }

    /// From the title to the stage screen or the shop.
    void open(const std::string& name) {
        if (scene() != name) {
            const auto& uis = shell::meta().uis;
            tap(name == "Scenes.Shop" ? uis.leftButton.centre() : uis.rightButton.centre());
            settleIn(name);
        }
    }

    /// Leaves the finger down.
    void drag(platform::Point from, platform::Point by) {
        down(from);
        move(from + by);
        run(platform::framePeriod);
    }

    /// The size of a text's letters, from the height of its one line in the default font.
    static double fontSize(const drive::Seen& text) { return text.box.height / support::resources().lineHeight({}); }

    int savedGame(const char* field) const { return saved(stageFile)["game"][field].whole().value_or(-1); }

private:
    /// A brew that starts in the future counts as starting now.
    static std::string recordOf(const std::string& game, int potions) {
        return R"({"user": {"item": {"hat": 1, "cloak": 1, "broom": 1}}, "game": {)" + game +
               R"(}, "potion": {"since": 1e12, "count": )" + std::to_string(potions) + "}}";
    }
};

} // namespace support
