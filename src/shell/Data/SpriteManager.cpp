/*
 * Describes how the pictures are cut into frames and named sequences, registers them as sheets and
 * creates sprites from them. The constructor registers the main set through `addSheet`; the other
 * `add` methods extend the same map on request. `getSprite` finds a sheet in that map by name, and
 * `getUnit` builds on it for the "unit" sheet. Sheets are held by shared pointers, and a name can
 * be registered only once.
 */
#include "shell/Data/SpriteManager.h"

#include "platform/Platform.h"
#include "shell/Data/MetaManager.h"

#include <stdexcept>

namespace Data {

using namespace platform;
using enum Loop;

namespace {

// Sequences may share frames: "no" and "close" both show 105, and "soundOn" and "soundOff" each
// pick one frame of "sound". The names are looked up as text elsewhere, such as "mob" followed by
// a row's `seq`, so renaming one here breaks those uses.
std::vector<Sequence> unitSequences() {
    std::vector<Sequence> sequences{
        {"mob15", {1}}, // First, so that it is the look of a unit that chooses none.
        {"user", frameRun(73, 76)},
        {"ice", {77}},
        {"iceBlock", {94}},
        {"stun", {95}},
        {"shield", {78, 79}},
        {"shot", {80, 81}},
        {"trace", frameRun(82, 85)},
        {"show", frameRun(86, 89)},
        {"coin", frameRun(90, 93)},
        {"item1", {101}},
        {"item2", {102}},
        {"item3", {103}},
        {"yes", {104}},
        {"no", {105}},
        {"pause", {106}},
        {"home", {107}},
        {"play", {108}},
        {"review", {109}},
        {"sound", {111, 110}},
        {"soundOn", {110}},
        {"soundOff", {111}},
        {"plus", {112}},
        {"minus", {113}},
        {"consent", {114, 115}},
        {"consentOn", {114}},
        {"consentOff", {115}},
        {"option", {116}},
        {"close", {105}},
        {"mob11", {2}},
        {"mob12", {3}},
        {"mob13", {4}},
        {"mob14", {5}},
        {"mob21", frameRun(11, 14)},
        {"mob22", frameRun(15, 18)},
        {"mob23", frameRun(19, 22)},
        {"mob31", {33, 34}},
        {"mob32", {35, 36}},
        {"mob33", {37, 38}},
        {"mob34", {39, 40}},
        {"mob4", {98, 99}},
        {"mob41", {43, 43}},
        {"mob42", {45, 46}},
        {"mob43", {47, 48}},
        {"mob5", {130, 131}},
        {"mob51", {65}},
        {"mob52", {67}},
        {"mob53", {68}},
        {"mob54", {69}},
        {"mob55", {70}},
        {"mob56", {71}},
        {"mob57", {72}},
    };
    // Fruit kinds take consecutive frames: kind 1 shows frame 161 and kind 2 frame 162. Raising
    // the fruit maximum adds sequences by itself, but the picture must then hold the extra frames.
    constexpr int frameBeforeFruit = 160;
    for (int kind = 1; kind <= MetaManager::maxCounts.fruit; ++kind) {
        sequences.push_back({"fruit" + std::to_string(kind), {frameBeforeFruit + kind}});
    }
    return sequences;
}

// Each entry gives the sheet's name, path, frame size, columns and sequences. Sequence names need
// to be distinct only within their sheet, which is why "play" recurs. The order of sequences
// matters, because a new sprite starts on the first one: a "base" sprite shows frame 2, since "3"
// is listed before "sell".
std::vector<SheetLayout> mainSheets() {
    return {
        {"warn", "Res/UIs/warn.png", {256, 256}, 2, {{"play", frameRun(1, 4), 200ms}}},
        {"star", "Res/UIs/star.png", {128, 128}, 3, {{"play", {1, 2}, 200ms, once}, {"effect", frameRun(3, 6), 200ms}}},
        {"range", "Res/UIs/range.png", {128, 128}, 1, {{"ice", {1}, 400ms, once}}},
        {"arrow", "Res/UIs/arrow.png", {128, 256}, 4, {{"play", frameRun(1, 4), 300ms, bounce}}},
        {"title",
         "Res/UIs/title.png",
         {256, 128},
         2,
         {{"EN", {1}, 200ms, once},
          {"KO", {2}, 200ms, once},
          {"levelup", {3}, 200ms, once},
          {"introEN", {4}, 200ms, once},
          {"introKO", {6}, 200ms, once}}},
        {"tile",
         "Res/Units/tile.png",
         {32, 32},
         8,
         {{"mine", frameRun(1, 40), 1200ms, once},
          {"mob", {59}, 1200ms},
          {"black", {60}, 1200ms},
          {"tile", frameRun(5, 40), 1200ms},
          {"floor", frameRun(41, 44), 1200ms, once}}},
        {"dpad",
         "Res/UIs/dpad.png",
         {256, 256},
         4,
         {{"dpad", {1, 2}, 400ms, once},
          {"fire", {6, 7}, 400ms, once},
          {"cursor", {3}, 400ms, once},
          {"base", {2}, 400ms, once},
          {"minimap", {2}, 400ms, once}}},
        {"unit", "Res/Units/unit.png", {32, 32}, 32, unitSequences()},
        {"base", "Res/UIs/uiBase.png", {128, 32}, 1, {{"3", {2}, 200ms}, {"sell", {1}, 200ms}, {"2", {3}, 200ms}}},
    };
}

} // namespace

SpriteManager::SpriteManager() {
    const std::vector<SheetLayout> sheets = mainSheets();
    std::vector<std::string> paths;
    paths.reserve(sheets.size());
    for (const SheetLayout& layout : sheets) {
        paths.push_back(layout.path);
    }
    // All paths are handed over in one call before `addSheet` asks for the pictures one by one.
    host().resources.loadPictures(paths);
    for (const SheetLayout& layout : sheets) {
        addSheet(layout);
    }
}

// An unknown name does not throw, so a caller that mistypes one goes on with an empty handle.
Sprite SpriteManager::getSprite(std::string_view name, Group layer, Point at) const {
    const auto found = sprites.find(name);
    if (found == sprites.end()) {
        host().log.write("@sprite error:" + std::string(name));
        return {};
    }
    return newSprite(layer, found->second, at);
}

Sprite SpriteManager::getUnit(std::string_view sequence, Group layer, Point at, double size) const {
    // The constructor registers "unit", so this lookup finds its sheet.
    return getSprite("unit", layer, at).setSequence(sequence).fitWidth(size);
}

void SpriteManager::addSheet(const SheetLayout& layout) {
    auto sheet = std::make_shared<Sheet>(host().resources.loadPicture(layout.path), layout.frame, layout.columns,
                                         layout.sequences);
    // `emplace` leaves an existing entry alone, so a duplicate name drops the new sheet and throws
    // while the old one stays usable. Each `add` method below can therefore run only once per
    // manager; a second `addMob0` throws at "bat".
    if (!sprites.emplace(layout.name, std::move(sheet)).second) {
        throw std::logic_error("a sheet is already registered as " + layout.name);
    }
}

void SpriteManager::addMob0() {
    // Each creature's frames stand in one row.
    const auto addCreature = [this](const std::string& name, int frames, std::vector<Sequence> sequences) {
        // The name serves as both key and file name: "bat" is read from "Res/Units/bat.png".
        // Passing the frame count as the column count is what puts the frames in one row.
        addSheet({name, "Res/Units/" + name + ".png", {256, 256}, frames, std::move(sequences)});
    };
    const auto addBouncing = [&](const std::string& name, int frames, Millis time) {
        addCreature(name, frames, {{"play", frameRun(1, frames), time, bounce}});
    };
    addBouncing("bat", 2, 300ms);
    addBouncing("ghost", 3, 400ms);
    addBouncing("dra", 4, 1000ms);
    addBouncing("egg", 4, 1000ms);
    addBouncing("zombie", 2, 350ms);
    addBouncing("dust", 4, 600ms);
    addBouncing("spider", 3, 600ms);
    addBouncing("web", 1, 600ms);
    addBouncing("hornet", 2, 100ms);
    addBouncing("cat", 3, 400ms);
    // "hide" starts on frame 1 and "show" ends on it, the frame that "go" holds, so the changes
    // between them do not jump.
    addCreature("scream", 4,
                {{"go", {1}, 500ms, once}, {"hide", {1, 2, 3, 4}, 500ms, once}, {"show", {4, 3, 2, 1}, 500ms, once}});
    // Here the resting frame is 3, so "show" runs upwards to it and "hide" runs down from it, the
    // reverse of "scream". "unfrozen" names no loop mode and takes the default of `Sequence`.
    addCreature("killer", 3,
                {{"go", {3}, 300ms, once},
                 {"show", {1, 2, 3}, 300ms, once},
                 {"hide", {3, 2, 1}, 300ms, once},
                 {"unfrozen", {1, 2, 3, 2, 1}, 800ms}});
    addCreature("pumpkin", 4, {{"go", {2, 3, 4, 1}, 600ms, once}});
    addCreature("coal", 4, {{"go", {4}, 300ms, once}, {"safe", {1, 2, 3}, 300ms}});
}

void SpriteManager::addCloud() {
    addSheet({"cloud", "Res/Units/cloud.png", {128, 128}, 2, {{"play", {1, 2}, 400ms}}});
}

void SpriteManager::addStageStars() {
    // With one column, the four frames stand below one another.
    addSheet({"stageStar", "Res/Stages/stageStar.png", {384, 128}, 1, {{"play", frameRun(1, 4), 60ms}}});
}

void SpriteManager::addStageTiles() {
    // Seven columns and 35 frames make five rows.
    addSheet({"stageTile", "Res/Stages/stageTile.png", {65, 89}, 7, {{"play", frameRun(1, 35), 60ms}}});
}

} // namespace Data
