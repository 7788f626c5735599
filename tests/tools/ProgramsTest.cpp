/*
 * Runs the built programs through a shell, feeds them commands on standard input, and judges them
 * by exit status, output and error text. The Driver tests cover the exchange of one JSON reply for
 * each command line; the Programs tests cover bad options, damaged resources and saved files that
 * cannot be read or written. The shell commands set up their own folders and fail if these exist
 * already, so each run needs an empty working folder. Extra checks inside a command print a line
 * when they fail, which upsets the exact match on the output or errors.
 */
#include "shell/Data/Table.h"
#include "support/Play.h"
#include "support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using platform::Value;
using support::json;
using support::runShell;

// Eight lines go in, the blank one included, and eight replies must come out. Replies 2 to 5
// answer the lines from "tap 1" to the blank one. They must not advance the clock, so the last run
// ends at 1500 + 3700 = 5200 ms.
TEST(Driver, AnswersEveryLineWithOneLineOfJsonAndGoesOnAfterABadOne) {
    // The part after the driver fails the command unless the shot is a PNG file: the first of its
    // four leading bytes is cut off and the other three must read PNG.
    const support::Outcome outcome = runShell("quorvane-drive && file=$(head -c 4 shot.png) && [ \"${file#?}\" = PNG ]",
                                              "run 1500\nlook\ntap 1\nrun 10 0\njump\n\nrun 3700\nshot shot.png\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    const support::Strings replies = Data::splitFields(outcome.output, '\n');
    ASSERT_EQ(replies.size(), 8);

    EXPECT_EQ(replies[0], R"({"time":1500,"scene":"Scenes.Logo","events":[]})");
    const Value logo = json(replies[1])["objects"].items().at(0);
    EXPECT_EQ(logo["file"], Value("Res/Logo/logo.png"));
    EXPECT_EQ(logo["y"], Value(416));
    EXPECT_EQ(logo["w"], Value(480));
    for (int bad = 2; bad <= 5; ++bad) {
        EXPECT_TRUE(json(replies[bad])["error"].text()) << replies[bad];
    }
    EXPECT_EQ(json(replies[6]),
              json(R"({"time":5200,"scene":"Scenes.Home","events":[{"time":5000,"type":"sound","key":"board1"}]})"));
}

TEST(Driver, RefusesBadValuesWithAnErrorThatSaysWhy) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, which a plain literal would lose on its way into a
    // std::string. A command cut at the NUL would still look valid: "shot a.png" would write a
    // picture, so the shell checks afterwards that neither a.png nor b.png exists.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"shot nowhere/shot.png", "cannot write nowhere/shot.png"},
        {"jump\0 and more"s, "a command cannot hold a NUL byte"},
        {"shot a.png\0b.png"s, "a command cannot hold a NUL byte"},
        {"run 1000000000 0.001", "a run is at most 1000000 frames"},
        {"run 1000000000", "a run is at most 1000000 frames"},
    };
    // This valid line takes reply 0, so the reply to case n is number n + 1.
    std::string input = "run 100\n";
    for (const auto& [line, reason] : cases) {
        input += line + "\n";
    }
    // Should a run be taken as it stands, the limit ends the wait for it.
    const support::Outcome outcome = runShell("timeout 60 quorvane-drive && [ ! -e a.png ] && [ ! -e b.png ]", input);
    EXPECT_EQ(outcome.status, 0);
    const support::Strings replies = Data::splitFields(outcome.output, '\n');
    ASSERT_EQ(replies.size(), cases.size() + 1) << outcome.output;
    for (std::size_t place = 0; place < cases.size(); ++place) {
        // A reply without an error turns into an empty text, so that the check fails with a
        // message that shows the line sent.
        EXPECT_THAT(json(replies[place + 1])["error"].text().value_or(""), testing::HasSubstr(cases[place].second))
            << testing::PrintToString(cases[place].first);
    }
}

TEST(Driver, ReportsAShotThatTheDiskCutsShort) {
    // The file size limit fails the write once the file is open, as a full disk does. Only the driver is held to
    // it: its replies go through a pipe, which the limit does not bind.
    const support::Outcome outcome =
        runShell("(ulimit -f 1 && exec quorvane-drive) | cat", "run 100\nshot shot.png\nrun 100\n");
    const support::Strings replies = Data::splitFields(outcome.output, '\n');
    ASSERT_EQ(replies.size(), 3) << outcome.output;
    EXPECT_THAT(json(replies[1])["error"].text().value_or(""), testing::HasSubstr("cannot write shot.png"));
}

TEST(Programs, EndWithOneLineThatNamesWhatIsWrong) {
    // Ends in an open path, to which a case adds the file to remove. The copy consists of links,
    // so a case that writes a file anew has to remove the link first; writing through it would
    // change the original.
    const std::string without = "cp -rs '" + support::resources().root().string() + "' own && rm own/";
    // The group after || runs when the driver fails, and hands on its status. If the driver has
    // made the documents folder by then, the echo adds a second line to the errors, and the check
    // for exactly one line fails.
    const std::string drive =
        " && quorvane-drive --resources own --documents saved || "
        "{ status=$? && [ ! -e saved ] || echo the documents folder was made >&2; exit $status; }";
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quorvane --colour", "--colour"},
        {"quorvane --size 12", "--size"},
        {noDisplay + "quorvane", "no display"},
        {"quorvane-workbench nowhere", "nowhere"},
        // Without a display, so that only a refusal of the value can name it.
        {noDisplay + "quorvane-workbench swarm --seconds nan", "--seconds"},
        {noDisplay + "quorvane-workbench swarm --seconds 1e300", "--seconds"},
        {noDisplay + "quorvane-workbench mines --seconds 2", "--seconds"},
        {noDisplay + "quorvane-workbench contest --sprites 5", "--sprites"},
        {"quorvane-drive --app nowhere", "nowhere"},
        {"quorvane-drive --resources nowhere", "nowhere"},
        {without + "Res/Logo/logo.png" + drive, "Res/Logo/logo.png"},
        {without + "Res/UIs/dpad.png && echo text >own/Res/UIs/dpad.png" + drive, "Res/UIs/dpad.png"},
        {without + "Properties/item-1.csv && echo cost >own/Properties/item-1.csv" + drive, "item-1.csv, line 1"},
        {without + "Res/Sounds/UIs/coin1.mp3 && quorvane-drive --resources own", "coin1.mp3"},
    };
    for (const auto& [command, named] : cases) {
        const support::Outcome outcome = runShell(command, "run 5200\n");
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(Data::splitFields(outcome.errors, '\n'), testing::ElementsAre(testing::HasSubstr(named)))
            << command;
    }
}

TEST(Programs, CheckEveryResourceBeforeTheyTouchASavedFile) {
    struct Case {
        const char* app;
        std::string damage; ///< Run in a copy of the resource folder, whose files are links to the build's.
        std::string named;
    };
    // `put FILE` replaces the link with what it reads once it has read all, and `without FILE PATTERN` with the
    // lines that do not match.
    const std::string tools = "put() { cat >\"$1.new\" && mv -f \"$1.new\" \"$1\"; }; "
                              "without() { grep -v \"$2\" \"$1\" | put \"$1\"; }; ";
    const std::vector<Case> cases{
        {"game", "head -11 Properties/map-1.csv | put Properties/map-1.csv", "map-1.csv: it has no row 11"},
        {"game", "head -21 Properties/fruit-1.csv | put Properties/fruit-1.csv", "fruit-1.csv: it has no row 21"},
        {"game", "head -3 Properties/item-1.csv | put Properties/item-1.csv", "item-1.csv: it has no row 3"},
        {"game", "sed '3s/.*/2,fruit,99,1/' Properties/mission-1.csv | put Properties/mission-1.csv",
         "mission-1.csv, line 3: there is no fruit 99"},
        {"game", "sed '2s/,21,0,21$/,99,0,21/' Properties/mob-1.csv | put Properties/mob-1.csv",
         "mob-1.csv, line 2: there is no sprite mob99"},
        {"game", "without Res/script-1.csv ^buytext", "script-1.csv: it has no text \"buytext\""},
        {"game", "rm Res/Sounds/UIs/coin1.mp3", "Res/Sounds/UIs/coin1.mp3: the file is missing"},
        // A compressed picture's bytes stand in for noise.
        {"game",
         "{ printf 'ID3\\4\\0\\0\\0\\0\\0\\0'; tail -c 4000 Res/UIs/board.png; } | put Res/Sounds/UIs/error1.mp3",
         "Res/Sounds/UIs/error1.mp3: it is not an MP3 file"},
        {"game", "echo not a font | put Fonts/1.ttf", "Fonts/1.ttf"},
        {"game", "head -c 2000 Res/UIs/dpad.png | put Res/UIs/dpad.png", "Res/UIs/dpad.png"},
        {"game", "head -c 2000 Res/Logo/logo.png | put Res/Logo/logo.png", "Res/Logo/logo.png"},
        {"stages", "without Res/Stages/script-1.csv ^tutorial3", "it has no text \"tutorial3\""},
        {"stages", "without Res/Stages/script-1.csv ^rateLater", "it has no text \"rateLater\""},
        {"stages", "without Res/Stages/script-1.csv ^luck", "it has no text \"luck\""},
        {"stages", "rm Res/Sounds/Arena/boost1.mp3", "Res/Sounds/Arena/boost1.mp3: the file is missing"},
        {"stages", "rm Res/Stages/stageTile.png", "Res/Stages/stageTile.png: the file is missing"},
        {"stages", "echo not a font | put Fonts/1.ttf", "Fonts/1.ttf"},
    };
    for (const auto& [app, damage, named] : cases) {
        const std::string file = std::string(app) == "game" ? "gamefile.json" : "stagefile.json";
        const std::string kept = R"({"level":20,"stage":2})";
        // The driver's status is put aside before the folder is inspected, since the later tests
        // would replace it. The folder must hold just the one file with its old text, so a new
        // file beside it counts as a change too. The complaint goes to standard output, which has
        // to stay empty.
        const std::string command = fmt::format(
            "cp -rs '{}' own && (cd own && {}{}) && mkdir saved && echo '{}' >saved/{} && "
            "quorvane-drive --app {} --resources own --documents saved; status=$?; "
            "[ \"$(ls saved)\" = {} ] && [ \"$(cat saved/{})\" = '{}' ] || echo a saved file was touched; exit $status",
            support::resources().root().string(), tools, damage, kept, file, app, file, file, kept);
        // The first run alone would lead past the logo. Empty output shows that the program
        // stopped before it answered even that.
        const support::Outcome outcome = runShell(command, "run 5200\nrun 60000\n");
        EXPECT_NE(outcome.status, 0) << damage;
        EXPECT_EQ(outcome.output, "") << damage;
        EXPECT_THAT(Data::splitFields(outcome.errors, '\n'), testing::ElementsAre(testing::HasSubstr(named))) << damage;
    }
}

/// Root reads and writes every file unless it gives that power up. So `heeding COMMAND…` runs it bound by the files'
/// modes, and `unable FILE COMMAND…` as a user who does not own the file.
constexpr std::string_view asAUser =
    "heeding() { if [ \"$(id -u)\" = 0 ]; then setpriv --bounding-set=-dac_override,-dac_read_search \"$@\"; "
    "else \"$@\"; fi; }; unable() { file=$1 && shift && if [ \"$(id -u)\" = 0 ]; then chown 4321 \"$file\"; fi "
    "&& heeding \"$@\"; }; ";

TEST(Programs, StopWithOneLineOnASavedFileThatTheyCannotReadAndLeaveItAsItIs) {
    for (const auto& [app, file] : {std::pair{"game", "gamefile.json"}, {"stages", "stagefile.json"}}) {
        const std::string kept = R"({"level":20,"coin":77})";
        // The helper functions go in as an argument, not as part of the format, so fmt does not
        // take their braces for fields.
        const std::string command = fmt::format(
            "{0}mkdir saved && echo '{1}' >saved/{2} && chmod 0 saved/{2} && "
            "unable saved/{2} quorvane-drive --app {3} --documents saved; status=$?; "
            "[ \"$(ls saved)\" = {2} ] && [ \"$(cat saved/{2})\" = '{1}' ] || echo a saved file was touched; "
            "exit $status",
            asAUser, kept, file, app);
        const support::Outcome outcome = runShell(command, "run 5200\nrun 60000\n");
        EXPECT_NE(outcome.status, 0) << app;
        EXPECT_EQ(outcome.output, "") << app;
        // One line has to meet all three conditions; spread over several lines they would not
        // pass.
        EXPECT_THAT(Data::splitFields(outcome.errors, '\n'),
                    testing::ElementsAre(testing::AllOf(testing::StartsWith("quorvane-drive: cannot read "),
                                                        testing::HasSubstr(file), testing::HasSubstr("belongs to"))))
            << app;
    }
}

TEST(Programs, TryAChangeThatTheyCouldNotSaveOnceMoreAtTheEndAndSayWhenItIsLost) {
    // The documents folder is read-only from the start, so that the first saves are held; in one case it is writable
    // again once the first reply has come. The files then end as they began, or as the same input leaves them on a
    // folder that was always writable.
    constexpr std::string_view script =
        "mkdir saved && echo '{{\"level\":20,\"coin\":77}}' >saved/{file} && cp -r saved before && cp -r saved plain "
        "&& "
        "chmod a-w saved && mkfifo commands && "
        "{{ heeding timeout 60 quorvane-drive --app {app} --documents saved <commands >replies & }} && "
        "exec 3>commands && echo 'run 6000' >&3 && {mend}exec 3>&- && wait $!; status=$?; chmod u+w saved; "
        "cat replies; echo 'run 6000' | quorvane-drive --app {app} --documents plain >/dev/null && "
        "diff -r {expected} saved >&2; exit $status";
    // The first reply reports the failed save, so waiting for it ensures that a change is held
    // back before the folder opens up. If chmod came sooner, the first save could succeed and
    // nothing would be left to try again. The driver is still running then, because descriptor 3
    // keeps the pipe of commands open; closing it ends the input and brings on the last attempt.
    const std::string mend = "until [ -s replies ]; do sleep 0.05; done && chmod u+w saved && ";
    for (const auto& [app, file] : {std::pair{"game", "gamefile.json"}, {"stages", "stagefile.json"}}) {
        // The read-only folder must equal the copy made before the run. The mended one must equal
        // the folder "plain", where a second driver got the same input without hindrance. diff
        // writes to the error stream, so a difference fails the checks on outcome.errors although
        // its status is ignored.
        for (const bool isMended : {false, true}) {
            const std::string trace = fmt::format("{}, {}", app, isMended ? "writable again" : "read-only");
            // The helpers are joined on after formatting, as their single braces would break the
            // format; the script doubles its own.
            const support::Outcome outcome = runShell(
                std::string(asAUser) + fmt::format(fmt::runtime(script), fmt::arg("app", app), fmt::arg("file", file),
                                                   fmt::arg("mend", isMended ? mend : ""),
                                                   fmt::arg("expected", isMended ? "plain" : "before")));
            const support::Strings replies = Data::splitFields(outcome.output, '\n');
            ASSERT_EQ(replies.size(), 1) << trace;
            EXPECT_THAT(replies[0], testing::HasSubstr(R"("text":"cannot save saved/)")) << trace;
            if (isMended) {
                EXPECT_EQ(outcome.status, 0) << trace;
                EXPECT_EQ(outcome.errors, "") << trace;
            } else {
                // Exactly 1, so that a driver stopped by the time limit, for which timeout returns
                // 124, does not pass as one that reported its loss.
                EXPECT_EQ(outcome.status, 1) << trace;
                EXPECT_THAT(Data::splitFields(outcome.errors, '\n'),
                            testing::ElementsAre(testing::AllOf(
                                testing::StartsWith("quorvane-drive: cannot save saved/"),
                                testing::EndsWith(".json: Permission denied; the last changes are lost"))))
                    << trace;
            }
        }
    }
}

} // namespace
