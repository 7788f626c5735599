/*
 * Checks how a start from a hand-edited file came out: `expectMended` looks up one value of the
 * saved file by its dotted path, then holds the copy and the log against the case's `isMended`.
 */
#include "support/Mended.h"

#include "backend/Files.h"

#include <gmock/gmock.h>

namespace support {

using platform::Value;

namespace {

Value valueAt(const Value& value, std::string_view path) {
    // Without a dot `find` gives `npos`, which `min` turns into the length, so the last step takes
    // all that is left and ends the recursion: "0.count" goes through "0", then "count".
    const std::size_t dot = std::min(path.find('.'), path.size());
    const std::string step(path.substr(0, dot));
    const Value& next = value.isArray() ? value.items().at(std::stoul(step)) : value[step];
    return dot == path.size() ? next : valueAt(next, path.substr(dot + 1));
}

} // namespace

void expectMended(Play& play, const std::string& file, const MendedCase& mended) {
    const auto& [content, path, expected, isMended] = mended;
    EXPECT_EQ(valueAt(play.saved(file), path), expected);
    const std::string copy = file + ".bad";
    EXPECT_EQ(backend::readWhole(play.documents() / copy), isMended ? std::optional(content) : std::nullopt);
    // Taken once, because `take` empties the events and both checks below need the lines.
    const Strings lines = play.take("log");
    const auto namesTheFile = [&](const std::string& line) { return line.find(file) != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(lines, namesTheFile), isMended ? 1 : 0) << testing::PrintToString(lines);
    if (isMended) {
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("never writes"),
                                                            testing::HasSubstr("kept as " + copy))));
    }
}

} // namespace support
