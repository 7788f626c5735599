/*
 * Reads single fields out of a loaded value and records the places whose content is not
 * acceptable. Each reader looks its place up with `find`, checks what is there and calls `note` on
 * a mismatch. Readings made by `within` form a chain, along which a noted name climbs to the
 * outermost one, gaining a prefix at each step. `keepIfMended` there turns the list into one
 * message for the store, and has to run before the caller saves over the file.
 */
#include "shell/Data/Mending.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Data {

using platform::host;
using platform::Value;

namespace {

// A key stands for itself; entry 2 becomes "[2]".
std::string nameOf(Mending::Place place) {
    const auto* key = std::get_if<std::string_view>(&place);
    return key ? std::string(*key) : fmt::format("[{}]", std::get<std::size_t>(place));
}

} // namespace

Mending::Mending(std::string file, const Value& stored) : name(std::move(file)), stored(stored) {}

Mending::Mending(Mending& outer, std::string name, const Value& stored)
    : outer(&outer), name(std::move(name)), stored(stored) {}

std::optional<int> Mending::whole(Place place, int lowest, int highest, Beyond beyond) {
    const Value* found = find(place);
    if (!found) {
        return std::nullopt;
    }
    const std::optional<double> held = found->number();
    // Text, 2.5 and NaN all end here and read as absent; NaN does because it never equals itself.
    if (!held || std::floor(*held) != *held) {
        note(place);
        return std::nullopt;
    }
    // The clamp works on doubles, so that a number too large for an int is brought into range
    // before the cast. With a range of 1 to 5, 9 reads as 5, or as nothing under
    // `Beyond::nothing`.
    const double kept = std::clamp<double>(*held, lowest, highest);
    if (kept != *held) {
        note(place);
        if (beyond == Beyond::nothing) {
            return std::nullopt;
        }
    }
    return static_cast<int>(kept);
}

std::optional<double> Mending::number(Place place, double lowest) {
    const Value* found = find(place);
    if (!found) {
        return std::nullopt;
    }
    const std::optional<double> held = found->number();
    if (!held || *held < lowest) {
        note(place);
        // Below the range there is still a number to mend, so it reads as `lowest`; something that
        // is no number reads as absent.
        return held ? std::optional(lowest) : std::nullopt;
    }
    return held;
}

std::optional<bool> Mending::flag(Place place) {
    const Value* found = find(place);
    if (found && !found->flag()) {
        note(place);
    }
    return found ? found->flag() : std::nullopt;
}

std::optional<std::string> Mending::text(Place place) {
    const Value* found = find(place);
    if (found && !found->text()) {
        note(place);
    }
    return found ? found->text() : std::nullopt;
}

std::optional<std::string> Mending::word(Place place, std::initializer_list<std::string_view> words) {
    // `text` has already noted a value of the wrong type, so only a text outside the list is noted
    // below, and no place is noted twice.
    std::optional<std::string> held = text(place);
    if (held && std::ranges::find(words, *held) == words.end()) {
        note(place);
        return std::nullopt;
    }
    return held;
}

Mending Mending::within(Place place, Shape shape) {
    // The new reading holds a reference to its value, so the empty one has to be static to outlive
    // this call. Keys looked up in it are absent and mend nothing, so a record of the wrong shape
    // is noted once, not once per field.
    static const Value none;
    const Value* found = find(place);
    if (found && (shape == Shape::record ? found->isRecord() : found->isArray())) {
        return {*this, nameOf(place), *found};
    }
    if (found) {
        note(place);
    }
    return {*this, nameOf(place), none};
}

void Mending::keepIfMended() {
    if (mended.empty()) {
        return;
    }
    // One line, however many places there are.
    constexpr std::size_t named = 3;
    const std::size_t listed = std::min(mended.size(), named);
    std::string places = mended.front();
    // Two places read "a and b", three "a, b and c", five "a, b, c and 2 more".
    for (std::size_t place = 1; place < listed; ++place) {
        places += (place + 1 == mended.size() ? " and " : ", ") + mended[place];
    }
    if (mended.size() > listed) {
        places += fmt::format(" and {} more", mended.size() - listed);
    }
    host().store.keepAsRead(name, fmt::format("holds {} that the game never writes in {}",
                                              mended.size() == 1 ? "a value" : "values", places));
    // A second call does nothing unless something was noted in between.
    mended.clear();
}

const Value* Mending::find(Place place) const {
    if (const auto* key = std::get_if<std::string_view>(&place)) {
        const auto* members = std::get_if<Value::Record>(&stored.get());
        if (members == nullptr) {
            return nullptr;
        }
        const auto member = std::ranges::find(*members, *key, &Value::Member::key);
        return member == members->end() ? nullptr : &member->value;
    }
    const std::size_t entry = std::get<std::size_t>(place);
    return entry < size() ? &stored.items()[entry] : nullptr;
}

void Mending::note(Place place) {
    noteName(nameOf(place));
}

void Mending::noteName(const std::string& place) {
    if (outer == nullptr) {
        mended.push_back(place);
    } else {
        // A "amount" noted in entry 2 of "items" becomes "[2].amount", then "items[2].amount"; an
        // index joins without a dot.
        outer->noteName(place.starts_with('[') ? name + place : name + '.' + place);
    }
}

} // namespace Data
