/*
 * Drives a program for the tests and reads back what it did. The constructor fills the documents
 * folder and starts the program; the run functions then advance it until a condition holds, and
 * the rest look at the picture, the events or the saved files. Failures are noted with `EXPECT`,
 * so a test goes on after one and gets an empty value. Taking events empties the list, so one
 * batch cannot be searched twice.
 */
#include "support/Play.h"

#include "backend/Json.h"
#include "shell/Application.h"
#include "workbench/Catalogue.h"

#include <algorithm>

namespace support {

using namespace platform;

backend::ResourceFolder& resources() {
    // Built at the first call and kept until the process ends, so it outlives each `Play` that
    // refers to it.
    static backend::ResourceFolder folder(backend::installedResources());
    return folder;
}

Value json(std::string_view text) {
    const std::optional<Value> value = backend::parseJson(text);
    EXPECT_TRUE(value) << "not JSON: " << text;
    return value.value_or(Value());
}

shell::Program programOf(std::function<void()> start) {
    return {.folderName = "test", .settings = {}, .start = std::move(start)};
}

Play::Play(shell::Program program, drive::DeviceTraits traits, const Files& saved)
    : Harness(std::move(program), std::move(traits), support::resources()) {
    // The files have to be in place before `start`, or the program would begin without them.
    for (const auto& [file, content] : saved) {
        write(file, content);
    }
    start();
}

Play::Play(const std::string& app, drive::DeviceTraits traits, const Files& saved)
    : Play(workbench::findProgram(app), std::move(traits), saved) {}

Play::~Play() {
    // Faults are collected while the program runs and checked here, so a test needs no check of
    // its own; one that takes them earlier hides them from this.
    EXPECT_EQ(takeFaults(), Strings());
}

void Play::dispatch(const std::function<void()>& handler) const {
    application().dispatch(handler);
}

void Play::runToScene(const std::string& name, Millis limit) {
    EXPECT_TRUE(runUntil([&] { return scene() == name; }, limit)) << "still in " << scene() << ", not in " << name;
}

drive::Seen Play::runToSprite(std::string_view sequence, Millis limit) {
    EXPECT_TRUE(runUntil([&] { return look().sprite(sequence).has_value(); }, limit)) << "no sprite shows " << sequence;
    return look().sprite(sequence).value_or(drive::Seen());
}

void Play::tapSprite(std::string_view sequence) {
    // A limit of zero leaves no time to wait: the sprite has to be showing already.
    tap(runToSprite(sequence, 0ms).at());
}

Strings Play::takeSounds() {
    Strings keys;
    for (const drive::Event& event : takeEvents()) {
        if (event.type == "sound") {
            keys.push_back(event.text("key"));
        }
    }
    return keys;
}

Strings Play::take(std::string_view type) {
    Strings found;
    for (const drive::Event& event : takeEvents()) {
        if (event.type == type) {
            found.push_back(backend::toJson(event.fields));
        }
    }
    return found;
}

Value Play::saved(const std::string& file) const {
    return backend::parseJson(backend::readWhole(documents() / file).value_or("")).value_or(Value());
}

long Play::light(std::optional<Box> box) const {
    const backend::Bitmap shot = screenshot();
    const Box screen = host().screen.box();
    const Box area = box.value_or(screen);
    // Turns a distance from the screen's edge into a pixel index: at 2 pixels a unit, 10.3 units
    // give 20.6, so 21. Clamping keeps a box that reaches past the screen within the shot. Both
    // ends of a range round alike and the end is left out, so boxes that share an edge count no
    // pixel twice.
    const auto pixelOf = [perUnit = shot.width / screen.width](double units, int most) {
        return std::clamp(static_cast<int>(std::lround(units * perUnit)), 0, most);
    };
    long sum = 0;
    for (int y = pixelOf(area.top() - screen.top(), shot.height);
         y < pixelOf(area.bottom() - screen.top(), shot.height); ++y) {
        for (int x = pixelOf(area.left() - screen.left(), shot.width);
             x < pixelOf(area.right() - screen.left(), shot.width); ++x) {
            const backend::Pixel pixel = shot.at(x, y);
            sum += pixel.red + pixel.green + pixel.blue;
        }
    }
    return sum;
}

void Play::write(const std::string& file, std::string_view content) const {
    EXPECT_FALSE(backend::replaceWhole(documents() / file, content, backend::Durability::cached));
}

} // namespace support

// Defined in the namespace of `Value`, where argument-dependent lookup finds it from within
// GoogleTest.
std::ostream& platform::operator<<(std::ostream& out, const Value& value) {
    return out << backend::toJson(value);
}

std::ostream& platform::operator<<(std::ostream& out, const Point& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}
