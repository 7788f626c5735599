/*
 * Starts a game with its services alone and compares what its sprite registry holds with a table
 * of expected sequences. A row names a sheet, gives that sheet's frame size and describes one of
 * its sequences. The single test looks the sheet up by name, then the sequence by its own name,
 * and compares frames, time and loop.
 */
#include "Fixture.h"

namespace {

using namespace platform;
using enum Loop;

// The name inside sequence serves as the lookup key. A sheet with several sequences takes one row
// for each and repeats its frame size there.
struct Expected {
    const char* sheet;
    Size frame;
    Sequence sequence;
};

/// The sheets' frames as the screens name them: a frame off, or a sequence of another sheet, shows the wrong picture.
const std::vector<Expected> sequences{
    {"warn", {256, 256}, {"play", frameRun(1, 4), 200ms, repeat}},
    {"star", {128, 128}, {"play", {1, 2}, 200ms, once}},
    {"star", {128, 128}, {"effect", {3, 4, 5, 6}, 200ms, repeat}},
    {"range", {128, 128}, {"ice", {1}, 400ms, once}},
    {"arrow", {128, 256}, {"play", frameRun(1, 4), 300ms, bounce}},
    {"title", {256, 128}, {"EN", {1}, 200ms, once}},
    {"title", {256, 128}, {"KO", {2}, 200ms, once}},
    {"title", {256, 128}, {"levelup", {3}, 200ms, once}},
    {"title", {256, 128}, {"introEN", {4}, 200ms, once}},
    {"title", {256, 128}, {"introKO", {6}, 200ms, once}},
    {"tile", {32, 32}, {"mine", frameRun(1, 40), 1200ms, once}},
    {"tile", {32, 32}, {"mob", {59}, 1200ms, repeat}},
    {"tile", {32, 32}, {"black", {60}, 1200ms, repeat}},
    {"tile", {32, 32}, {"tile", frameRun(5, 40), 1200ms, repeat}},
    {"dpad", {256, 256}, {"dpad", {1, 2}, 400ms, once}},
    {"dpad", {256, 256}, {"fire", {6, 7}, 400ms, once}},
    {"dpad", {256, 256}, {"cursor", {3}, 400ms, once}},
    {"dpad", {256, 256}, {"base", {2}, 400ms, once}},
    {"base", {128, 32}, {"3", {2}, 200ms, repeat}},
    {"base", {128, 32}, {"sell", {1}, 200ms, repeat}},
    {"base", {128, 32}, {"2", {3}, 200ms, repeat}},
    {"unit", {32, 32}, {"mob15", {1}, 500ms, repeat}},
    {"unit", {32, 32}, {"mob21", frameRun(11, 14), 500ms, repeat}},
    {"unit", {32, 32}, {"mob41", {43, 43}, 500ms, repeat}},
    {"unit", {32, 32}, {"mob4", {98, 99}, 500ms, repeat}},
    {"unit", {32, 32}, {"mob5", {130, 131}, 500ms, repeat}},
    {"unit", {32, 32}, {"mob57", {72}, 500ms, repeat}},
};

TEST(Sprites, EverySheetCarriesTheFramesTimesAndLoopsOfItsSequences) {
    // The loop never calls play; it is kept alive so that the services exist while
    // shell::sprites() is read.
    support::Play play(servicesOnly());
    for (const auto& [name, frame, expected] : sequences) {
        SCOPED_TRACE(std::string(name) + " " + expected.name);
        // An unknown sheet name makes at() throw and ends the test at that row, whereas a failed
        // EXPECT below lets the later rows run.
        const Sheet& sheet = *shell::sprites().sheets().at(name);
        EXPECT_EQ(sheet.frameSize(), frame);
        const Sequence& sequence = sheet.sequence(expected.name);
        EXPECT_EQ(sequence.frames, expected.frames);
        EXPECT_EQ(sequence.time, expected.time);
        EXPECT_EQ(sequence.loop, expected.loop);
    }
}

} // namespace
