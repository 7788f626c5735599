#include "shell/Data/Table.h"
#include "support/Play.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

using platform::Value;
using support::json;
using support::runShell;

TEST(Driver, AnswersEveryLineWithOneLineOfJsonAndGoesOnAfterABadOne) {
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
    const std::vector<std::pair<std::string, std::string>> cases{
        {"shot /dev/full", "cannot write /dev/full"},
        {"shot nowhere/shot.png", "cannot write nowhere/shot.png"},
        {"jump\0 and more"s, "a command cannot hold a NUL byte"},
        {"shot a.png\0b.png"s, "a command cannot hold a NUL byte"},
        {"run 1000000000 0.001", "a run is at most 1000000 frames"},
        {"run 1000000000", "a run is at most 1000000 frames"},
    };
    std::string input = "run 100\n";
    for (const auto& [line, reason] : cases) {
        input += line + "\n";
    }
    // Should a run be taken as it stands, the limit ends the wait for it.
    const support::Outcome outcome = runShell("timeout 60 quorvane-drive && ! ls a.png b.png 2>/dev/null", input);
    EXPECT_EQ(outcome.status, 0);
    const support::Strings replies = Data::splitFields(outcome.output, '\n');
    ASSERT_EQ(replies.size(), cases.size() + 1) << outcome.output;
    for (std::size_t place = 0; place < cases.size(); ++place) {
        EXPECT_THAT(json(replies[place + 1])["error"].text().value_or(""), testing::HasSubstr(cases[place].second))
            << testing::PrintToString(cases[place].first);
    }
}

TEST(Programs, EndWithOneLineThatNamesWhatIsWrong) {
    const std::string without = "cp -rs '" + support::resources().root().string() + "' own && rm own/";
    const std::string drive =
        " && quorvane-drive --resources own --documents saved || { ! ls saved 2>/dev/null && exit 1; }";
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

} // namespace
