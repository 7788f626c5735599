#pragma once

#include "shell/Commons/Warning.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The arena battle's countdown.
class Timer : public platform::Owner {
public:
    static constexpr std::string_view key = "timer";

    static constexpr platform::Millis battleTime = 30s;

    Timer();

    /// Winds it up. It shows only in the battle.
    void startPlay(Region region);
    void endPlay();
    void setVisible(bool isShown);

    /// The battle that gets "result" when the time is out.
    void setEngine(Screen& battle) { engine = Screen::Link(battle); }

    /// Counts only while that battle is in "doing", so one that has just been won does not time out as well.
    void update(platform::Millis dt);

private:
    void showTime() const;

    platform::Group images;
    platform::Text text;
    Warning warning;
    Screen::Link engine;
    platform::Millis timesum = battleTime; ///< The time left.
};

} // namespace Commons
