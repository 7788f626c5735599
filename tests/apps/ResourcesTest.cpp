/*
 * Checks the shipped pictures, sounds, texts and font for flaws that would otherwise show up only
 * in play. Pictures are read pixel by pixel from the sheets that started programs have registered,
 * sounds are decoded by SDL_mixer and measured by their peak, and texts are looked up, laid out
 * and split into characters that the font has to draw. Sounds and text tables are found by walking
 * the resource folder, so a new one is checked without being listed here.
 */
#include "backend/Sdl.h"
#include "platform/TextLayout.h"
#include "shell/Services.h"
#include "support/Play.h"
#include "workbench/Catalogue.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <ranges>
#include <set>
#include <span>

namespace {

using namespace platform;
using backend::Bitmap;
using support::resources;
using support::Strings;

/// Paths within the resource folder.
Strings filesEnding(std::string_view ending) {
    Strings paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources().root())) {
        if (entry.path().string().ends_with(ending)) {
            paths.push_back(entry.path().lexically_relative(resources().root()).string());
        }
    }
    // Without this, a folder that holds no such file would let the callers' loops pass with
    // nothing checked.
    EXPECT_THAT(paths, testing::Not(testing::IsEmpty()));
    return paths;
}

// The right and bottom edges are exclusive, and pixels fainter than 16 of 255 do not count. The
// region is not clipped, so callers have to keep it within the bitmap.
bool hasPaint(const Bitmap& bitmap, const Region& region) {
    constexpr int faintest = 16;
    for (int y = region.top; y < region.top + region.height; ++y) {
        for (int x = region.left; x < region.left + region.width; ++x) {
            if (bitmap.at(x, y).alpha >= faintest) {
                return true;
            }
        }
    }
    return false;
}

/// Whether the outermost pixels are painted on a side beyond which the picture goes on.
bool touchesNeighbour(const Bitmap& bitmap, const Region& frame) {
    const auto [left, top, width, height] = frame;
    // Each side is a strip one pixel thick. For a frame 64 wide at left 64 in a bitmap 256 wide,
    // these are columns 64 and 127. A side on the edge of the bitmap is skipped, as nothing lies
    // beyond it to bleed into.
    return (left > 0 && hasPaint(bitmap, {left, top, 1, height})) ||
           (top > 0 && hasPaint(bitmap, {left, top, width, 1})) ||
           (left + width < bitmap.width && hasPaint(bitmap, {left + width - 1, top, 1, height})) ||
           (top + height < bitmap.height && hasPaint(bitmap, {left, top + height - 1, width, 1}));
}

void checkFrames(const Sheet& sheet) {
    const Bitmap& bitmap = backend::ResourceFolder::bitmapOf(sheet.picture());
    // Only frames that a sequence uses are checked.
    for (const Sequence& sequence : sheet.sequences()) {
        for (const int frame : sequence.frames) {
            const std::string name = fmt::format("{}, frame {} in \"{}\"", sheet.picture().path, frame, sequence.name);
            EXPECT_TRUE(hasPaint(bitmap, sheet.region(frame))) << name;
            EXPECT_FALSE(touchesNeighbour(bitmap, sheet.region(frame))) << name;
        }
    }
}

/// Each as its bytes of UTF-8.
Strings charactersOf(const std::string& text) {
    Strings characters;
    // A lead byte opens a new entry and continuation bytes join the last one, so "é", two bytes
    // long, becomes one entry. The text must not begin with a continuation byte, as there would be
    // no entry to join.
    for (const char byte : text) {
        (isContinuationByte(byte) ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

char32_t codeOf(std::string_view character) {
    constexpr int bitsPerByte = 6;
    // The length of the character tells how many bits of the lead byte are payload: 0x1f for two
    // bytes, 0x0f for three, 0x07 for four. For "é", 0xC3 gives 3, and 3 << 6 with the 0x29 of
    // 0xA9 makes 0xE9.
    char32_t code = character.front() & (character.size() == 1 ? 0x7f : 0x7f >> character.size());
    for (const char byte : character.substr(1)) {
        code = (code << bitsPerByte) | (byte & 0x3f);
    }
    return code;
}

/// A font may list a rare syllable and hold only a blank for it.
bool isDrawn(const std::string& character) {
    constexpr int size = 16;
    backend::Font& font = resources().font({});
    const Bitmap glyph = font.render(character, size);
    // A space has no paint and fails here, which is why the font test lets it through by itself.
    return font.hasGlyph(codeOf(character)) && hasPaint(glyph, {0, 0, glyph.width, glyph.height});
}

TEST(Resources, EveryFrameOfEveryProgramIsPaintedAndClearOfItsNeighbours) {
    Strings programs{"game", "stages"};
    for (const workbench::Entry& entry : workbench::catalogue()) {
        programs.push_back(entry.name);
    }
    // Keyed by sheet name and picture, so a sheet that several programs share is checked once.
    std::set<std::string> checked;
    for (const std::string& program : programs) {
        support::Play play(program);
        // Past the logo, which registers the services as it ends.
        play.run(6s, 100ms);
        // A program that registered no sprite service has no sheets to ask for.
        if (std::ranges::count(shell::registry().keys(), Data::SpriteManager::key) == 0) {
            continue;
        }
        for (const auto& [name, sheet] : shell::sprites().sheets()) {
            if (checked.insert(name + " " + sheet->picture().path).second) {
                checkFrames(*sheet);
            }
        }
    }
    // Shows that the loop did reach real sheets, since any program may be skipped.
    EXPECT_THAT(checked, testing::Contains("unit Res/Units/unit.png"));
}

TEST(Resources, EveryMobAndFruitOfTheTablesHasItsPicture) {
    // Kept only for what it starts: the sprites and properties read below come from its services.
    const support::Play play(support::programOf(shell::initDataManager));
    const Sheet& units = *shell::sprites().sheets().at("unit");
    for (const Data::MobRow& mob : shell::properties().table<Data::MobRow>()) {
        // A mob of seq 7 needs a sequence called "mob7". The lookup is expected to throw for a
        // name that the sheet lacks.
        EXPECT_NO_THROW(units.sequence(fmt::format("mob{}", mob.seq)));
    }
    for (const Data::MissionRow& mission : shell::properties().table<Data::MissionRow>()) {
        EXPECT_NO_THROW(units.sequence(fmt::format("{}{}", nameOf(mission.target), mission.index)));
    }
}

TEST(Resources, TheThreeKindsOfIceDifferInOutline) {
    // Where a picture is at least half opaque: what a player tells it by at a glance.
    const auto solidPart = [](const Bitmap& bitmap, const Region& frame) {
        std::vector<bool> mask;
        for (int y = frame.top; y < frame.top + frame.height; ++y) {
            for (int x = frame.left; x < frame.left + frame.width; ++x) {
                mask.push_back(bitmap.at(x, y).alpha >= 128);
            }
        }
        return mask;
    };
    const support::Play play(support::programOf(shell::initDataManager));
    const Sheet& units = *shell::sprites().sheets().at("unit");
    const Bitmap& bitmap = backend::ResourceFolder::bitmapOf(units.picture());
    // A frozen mob's crystal, a dropped ice block and the stunned character's ice.
    const std::array kinds{"ice", "iceBlock", "stun"};
    std::vector<std::vector<bool>> masks;
    for (const char* kind : kinds) {
        masks.push_back(solidPart(bitmap, units.region(units.sequence(kind).frames.front())));
    }
    for (std::size_t first = 0; first < masks.size(); ++first) {
        for (std::size_t second = first + 1; second < masks.size(); ++second) {
            // Positions are compared one by one, so the frames have to be of equal size for the
            // masks to line up.
            const auto differing =
                std::ranges::count_if(std::views::iota(std::size_t{0}, masks[first].size()),
                                      [&](std::size_t at) { return masks[first][at] != masks[second][at]; });
            // More than a sixth of the frame has to differ: in one of 64 by 64 pixels, 4096 / 6 =
            // 682, so at least 683.
            EXPECT_GT(differing, std::ssize(masks[first]) / 6) << kinds[first] << " and " << kinds[second];
        }
    }
}

TEST(Resources, NoSoundIsSilentOrClipped) {
    constexpr int fullScale = 32767;
    // Set before the audio starts, so that the test needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The last argument allows no change of format. Loaded sounds are therefore converted to
    // signed 16-bit samples, on which the cast below relies.
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << SDL_GetError();
    for (const std::string& path : filesEnding(".mp3")) {
        const backend::SdlPointer<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV((resources().root() / path).c_str()));
        ASSERT_TRUE(chunk) << path << ": " << SDL_GetError();
        int peak = 0;
        // The length is in bytes, hence the division. Widening each sample to int lets the lowest
        // one, -32768, have an absolute value.
        for (const int sample : std::span(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16))) {
            peak = std::max(peak, std::abs(sample));
        }
        // The quietest peak that passes is 1639, as 32767 / 20 is 1638. A single sample at full
        // scale is enough to fail the next check.
        EXPECT_GT(peak, fullScale / 20) << path;
        EXPECT_LT(peak, fullScale) << path;
    }
    // Each chunk was freed at the end of its turn in the loop, while the mixer was still open.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(Resources, TheMainGameFindsEveryTextInEveryLanguage) {
    const Data::Script script(resources(), {"Res/"});
    for (const char* key : {"pausetext", "consenttext", "buytext", "coinError", "countError", "adsError", "reviewtitle",
                            "reviewcontent", "reviewyes", "reviewno", "reviewlater"}) {
        for (const std::string_view lang : Data::langs) {
            EXPECT_NO_THROW(script.getText(key, lang)) << key << " in " << lang;
        }
    }
}

TEST(Resources, TheMainGameTextsFitTheirBoardsInEveryLanguage) {
    // The unit size of "phone", where the letters are largest against the boards' fixed width.
    constexpr double unitSize = 24;
    // A board's text stays clear of the coins that the buy board shows beneath it.
    constexpr std::size_t boardLines = 4;
    const Data::Script script(resources(), {"Res/"});
    const auto layOut = [&](const std::string& text, double wrapWidth) {
        return layOutText(text, {.size = unitSize, .wrapWidth = wrapWidth}, resources());
    };
    for (const std::string_view lang : Data::langs) {
        for (const char* key : {"pausetext", "consenttext", "buytext"}) {
            const std::string& text = script.getText(key, lang);
            const TextLayout layout = layOut(text, contentSize / 2);
            // Joining by single spaces gives the text back only if lines break at spaces, so a
            // text with a line break or a double space of its own would fail too.
            EXPECT_LE(layout.lines.size(), boardLines) << key << " in " << lang;
            // A word broken in two would mean that one is wider than the board.
            EXPECT_EQ(fmt::format("{}", fmt::join(layout.lines, " ")), text) << key << " in " << lang;
        }
        for (const char* key : {"coinError", "countError", "adsError"}) {
            // On one line, on a plate a unit wider on each side, within the content area.
            const TextLayout layout = layOut(script.getText(key, lang), 0);
            // The plate's margins take 48 of the content width, whatever the text.
            EXPECT_LE(layout.size.width + 2 * unitSize, contentSize) << key << " in " << lang;
        }
    }
}

TEST(Resources, TheFontHasEveryCharacterOfEveryTextTable) {
    constexpr std::string_view file = "script-1.csv";
    // A control: this Thai letter has to count as missing, or the loop below could not fail for
    // any other.
    ASSERT_FALSE(isDrawn("ก")) << "the check cannot tell a missing glyph";
    for (const std::string& path : filesEnding(file)) {
        // Cutting off the file name leaves the folder with its slash: "Res/script-1.csv" becomes
        // "Res/".
        const Data::Table table(resources(), path.substr(0, path.size() - file.size()), "script",
                                {Data::langs.begin(), Data::langs.end()}, ';');
        std::set<std::string> keys;
        for (const Data::Table::Row& row : table.rows()) {
            // The first column holds the key, which may stand in a table only once.
            const std::string& key = row.text(table.columns().front());
            EXPECT_TRUE(keys.insert(key).second) << path << " has " << key << " twice";
            for (const std::string_view lang : Data::langs) {
                for (const std::string& character : charactersOf(row.text(lang))) {
                    EXPECT_TRUE(character == " " || isDrawn(character)) << path << ": " << character << " in " << key;
                }
            }
        }
    }
}

} // namespace
