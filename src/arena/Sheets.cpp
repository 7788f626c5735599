/*
 * Registers the arena's picture sheets with the shared sprite service, where units and effects
 * look them up by name. Most become one row of square frames with a single "play" sequence.
 */
#include "arena/Sheets.h"

#include "shell/Services.h"

namespace arena {

using namespace platform;
using shell::sprites;

namespace {

/// Square frames in one row, played from first to last.
void addRow(const std::string& folder, const std::string& name, double side, int frames, Millis time = 500ms,
            Loop loop = Loop::repeat) {
    sprites().addSheet(
        {name, folder + name + ".png", {side, side}, frames, {{"play", frameRun(1, frames), time, loop}}});
}

} // namespace

void addSheets() {
    sprites().addMob0();
    addRow("Res/Items/", "aniCloak", 256, 4, 600ms);

    const std::string units = "Res/Units/";
    // Plays once, because the ice block restarts it itself at random intervals.
    addRow(units, "ice", 256, 5, 300ms, Loop::once);
    addRow(units, "pulse", 256, 1);
    addRow(units, "sickle", 256, 1);
    addRow(units, "spark", 128, 4, 240ms);
    addRow(units, "sparked", 64, 4, 200ms);
    // Effects draw a random frame up to this same constant, so picture and constant must change
    // together.
    addRow(units, "scatter", 64, shardFrames);
    addRow(units, "fleed", 64, dustFrames);
    addRow(units, "shadow", 32, speckFrames);
    addRow(units, "controller", 160, 2);
}

} // namespace arena
