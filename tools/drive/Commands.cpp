/*
 * Turns one line of text into calls on the harness and answers with JSON. `execute` splits the
 * line into `Words`, and `act` uses the first to choose what the others mean. Each command reads
 * and checks all its words before it touches the harness, so a line refused for its words leaves
 * the program as it was. A successful reply takes the events gathered since the last one, while an
 * error reply leaves them for the next success.
 */
#include "drive/Commands.h"

#include "backend/Json.h"
#include "platform/ResourceError.h"
#include "shell/Data/Table.h"

#include <algorithm>
#include <map>

namespace drive {

using namespace platform;

namespace {

/// The words of a command. Whatever is wrong with them throws `std::invalid_argument`.
class Words {
public:
    // Tabs and carriage returns count as spaces, so a line that ends in CR LF does not carry the
    // CR into its last word.
    explicit Words(std::string line) {
        std::ranges::replace_if(
            line, [](char letter) { return letter == '\t' || letter == '\r'; }, ' ');
        words = Data::splitFields(line, ' ');
    }

    bool hasMore() const { return next < words.size(); }

    const std::string& word() {
        if (!hasMore()) {
            throw std::invalid_argument("a word is missing");
        }
        return words[next++];
    }

    // The bound of 1e9 lies below the largest 32-bit int, 2,147,483,647, which `touch` relies on
    // when it converts a finger number.
    double number() {
        constexpr double largest = 1e9;
        const std::string& digits = word();
        const std::optional<double> value = Data::parseNumber(digits);
        if (!value || std::abs(*value) > largest) {
            throw std::invalid_argument("\"" + digits + "\" is not a number");
        }
        return *value;
    }

    /// The remaining words as one, for a file name with spaces.
    std::string rest() {
        // At least one word is required. The words are joined by single spaces, so a tab in a file
        // name comes back as a space.
        std::string joined = word();
        while (hasMore()) {
            joined += ' ' + word();
        }
        return joined;
    }

    // Called once a command has read what it knows, so that a surplus word is refused rather than
    // ignored.
    void end() const {
        if (hasMore()) {
            throw std::invalid_argument("\"" + words[next] + "\" is one word too many");
        }
    }

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// To a thousandth, and as an integer where that is one.
Value tidy(double number) {
    // 12.34567 becomes 12.346, and 2.9999 rounds to 3 and is written as an integer. The limit of
    // 1e15 keeps the conversion to 64 bits in range; infinity fails it and stays a double.
    const double rounded = std::round(number * 1000) / 1000;
    const bool isWhole = rounded == std::floor(rounded) && std::abs(rounded) < 1e15;
    return isWhole ? Value(static_cast<std::int64_t>(rounded)) : Value(rounded);
}

Value describe(const Seen& seen) {
    Value object =
        Value::Record{{"kind", std::string(seen.kind)}, {"x", tidy(seen.box.x)},      {"y", tidy(seen.box.y)},
                      {"w", tidy(seen.box.width)},      {"h", tidy(seen.box.height)}, {"alpha", seen.alpha},
                      {"rotation", tidy(seen.rotation)}};
    if (!seen.file.empty()) {
        object.set("file", seen.file);
    }
    // Only sprites get a sequence and a frame, and only texts a text, so a reader has to look at
    // the kind before expecting these fields.
    if (seen.kind == "sprite") {
        object.set("sequence", seen.sequence).set("frame", seen.frame);
    } else if (seen.kind == "text") {
        object.set("text", seen.text);
    }
    return object;
}

Value describe(const Event& event) {
    Value::Record fields{{"time", tidy(event.time.count())}, {"type", event.type}};
    // The event's own fields follow time and type in one flat record. `std::get` needs them to be
    // a Record, which is what the harness stores.
    std::ranges::copy(std::get<Value::Record>(event.fields.get()), std::back_inserter(fields));
    return fields;
}

template <class Item> Value describeAll(const std::vector<Item>& items) {
    Value::Array described;
    for (const Item& item : items) {
        described.push_back(describe(item));
    }
    return described;
}

void run(Harness& harness, Words& words) {
    const Millis time(words.number());
    const Millis step = words.hasMore() ? Millis(words.number()) : framePeriod;
    words.end();
    // Beyond this a reply would not come within any wait that a script could sensibly make.
    constexpr double mostFrames = 1e6;
    // This check comes before the division below, which a step of 0 would spoil. A time of 0 is
    // allowed and runs no frame.
    if (time < 0ms || step < 0.001ms) {
        throw std::invalid_argument("a time cannot be negative, and a step must be above 0");
    }
    // `run 10000000 10` is exactly 1,000,000 frames and passes; the same time with a step of 1 is
    // refused.
    if (time / step > mostFrames) {
        throw std::invalid_argument("a run is at most 1000000 frames; take a longer step or several runs");
    }
    harness.run(time, step);
}

void touch(Harness& harness, Words& words, std::initializer_list<TouchPhase> phases) {
    // The braces matter: they guarantee evaluation from left to right, so x is read before y. As
    // arguments in parentheses the two reads could happen in either order.
    const Point point{words.number(), words.number()};
    const int finger = words.hasMore() ? static_cast<int>(words.number()) : 1;
    words.end();
    // A tap passes two phases, and no frame runs between them.
    for (const TouchPhase phase : phases) {
        harness.touch(phase, point, finger);
    }
}

void ad(Harness& harness, Words& words) {
    const std::map<std::string, AdEvent> events{
        {"reward", AdEvent::reward}, {"closed", AdEvent::closed}, {"failed", AdEvent::failed}};
    const auto event = events.find(words.word());
    words.end();
    if (event == events.end()) {
        throw std::invalid_argument("an ad event is reward, closed or failed");
    }
    harness.ad(event->second);
}

void act(Harness& harness, const std::string& command, Words& words) {
    using enum TouchPhase;
    const std::map<std::string, TouchPhase> phases{
        {"down", began}, {"move", moved}, {"up", ended}, {"cancel", canceled}};
    if (command == "run") {
        run(harness, words);
    } else if (phases.contains(command)) {
        touch(harness, words, {phases.at(command)});
    } else if (command == "tap") {
        touch(harness, words, {began, ended});
    } else if (command == "key") {
        const std::string name = words.word();
        words.end();
        harness.key(name);
    } else if (command == "ad") {
        ad(harness, words);
    } else if (command == "shot") {
        harness.shot(words.rest());
    } else if (command == "system") {
        words.end();
        harness.system();
    } else if (command == "restart") {
        words.end();
        harness.start();
    } else if (command == "look") {
        // Nothing is done to the program here; `execute` adds the objects to the reply.
        words.end();
    } else {
        throw std::invalid_argument("\"" + command + "\" is not a command");
    }
}

} // namespace

std::string execute(Harness& harness, const std::string& line) {
    Words words(line);
    // Declared outside the try block because the reply below depends on it.
    std::string command;
    try {
        // It would end the words of an error message, and a file name, early.
        if (line.find('\0') != std::string::npos) {
            throw std::invalid_argument("a command cannot hold a NUL byte");
        }
        command = words.word();
        act(harness, command, words);
    } catch (const ResourceError&) {
        // Has to stand before the general handler: a resource error ends the call and reaches the
        // caller instead of becoming an error reply.
        throw;
    } catch (const std::exception& error) {
        return backend::toJson(Value().set("error", error.what()));
    }

    Value reply = Value::Record{{"time", tidy(harness.time().count())},
                                {"scene", harness.scene()},
                                {"events", describeAll(harness.takeEvents())}};
    if (command == "look") {
        const Look look = harness.look();
        reply.set("objects", describeAll(look.objects))
            .set("objectCount", static_cast<int>(look.objectCount))
            .set("animationCount", static_cast<int>(look.animationCount));
    }
    return backend::toJson(reply);
}

} // namespace drive
