/*
 * Loads the player's options, the data version and the coin queue's file at construction, and
 * writes each back at once in its mended form. Options live twice: `settings` holds the typed
 * fields, `storedOptions` the whole file with unknown keys, and `optionsOver` lays the first over
 * the second before each save. Coin flows gather in `sends` through `addSend`, which saves them,
 * until `clearSend` passes them to analytics.
 */
#include "shell/Data/Profile.h"

#include "shell/Data/Kept.h"
#include "shell/Data/Mending.h"
#include "shell/Services.h"

#include <algorithm>

namespace Data {

using namespace platform;
using Shape = TableStore::Shape;

namespace {

constexpr const char* optionFile = "optionfile.json";
constexpr const char* versionFile = "versionfile.json";
constexpr const char* sendFile = "sendfile.json";
constexpr int langCount = static_cast<int>(langs.size());

int langOfDevice(const System& system) {
    constexpr int english = 1;
    constexpr int korean = 2;
    std::string language = system.language();
    // Only a to z are changed, so the bytes of Korean letters stay as they are for the comparison
    // below.
    std::ranges::transform(language, language.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    // Android has to match a whole name; elsewhere any language that begins with "KO" counts.
    const bool isKorean =
        system.platformName() == "android" ? language == "한국어" || language == "KO-KR" : language.starts_with("KO");
    return isKorean ? korean : english;
}

} // namespace

int addCapped(int value, int amount) {
    // The sum is made in 64 bits, where two ints cannot overflow, and then cut to the limit on
    // either side.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{value} + amount, -Value::wholeLimit, Value::wholeLimit));
}

bool canAdd(int value, int amount) {
    // The capped sum equals the true one only if nothing was cut off.
    return addCapped(value, amount) == std::int64_t{value} + amount;
}

Profile::Profile() {
    loadOptions();
    loadVersion();
    // Flows that an earlier run left unsent are not read back.
    saveSends();
}

bool Profile::getOption(Option option) const {
    switch (option) {
    case Option::sound:
        return settings.sound;
    case Option::controller:
        return settings.controller;
    case Option::consent:
        break;
    }
    return settings.consent == "consent";
}

void Profile::changeOption(Option option) {
    switch (option) {
    case Option::sound:
        // The option is set before the sounds are told to refresh.
        setOptions(&Options::sound, !settings.sound);
        shell::sounds().refreshOption();
        break;
    case Option::controller:
        setOptions(&Options::controller, !settings.controller);
        break;
    case Option::consent:
        // Only the board's two answers swap. No answer, "authorized" and "denied" are saved
        // unchanged.
        if (settings.consent == "consent" || settings.consent == "not") {
            settings.consent = settings.consent == "not" ? "consent" : "not";
        }
        saveOptions();
        break;
    }
}

void Profile::changeLang() {
    // With two languages, 1 % 2 + 1 gives 2 and 2 % 2 + 1 gives 1.
    setOptions(&Options::lang, settings.lang % langCount + 1);
}

void Profile::setOptions(std::string_view name, Value value) {
    // Also kept apart from the file's content, as the reduced save is built from these alone. The
    // value is copied here and moved on the next line, so the order matters.
    namedOptions.set(name, value);
    storedOptions.set(name, std::move(value));
    saveOptions();
}

std::string Profile::getCurLang() const {
    // Languages count from 1, the array from 0. Loading keeps the number within the list; `at`
    // throws for one set outside it.
    return std::string(langs.at(settings.lang - 1));
}

void Profile::addSend(const ResourceFlow& flow) {
    // The item type is not compared, so a merged flow keeps that of the first. Earning 5 and
    // spending 5 on one item leaves 0, which analytics does not send.
    const auto queued = std::ranges::find_if(sends, [&](const ResourceFlow& other) {
        return other.currency == flow.currency && other.itemId == flow.itemId;
    });
    if (queued == sends.end()) {
        sends.push_back(flow);
    } else {
        queued->amount = addCapped(queued->amount, flow.amount);
    }
    saveSends();
}

void Profile::clearSend() {
    for (; !sends.empty(); sends.pop_back()) {
        shell::analytics().resource(sends.back());
    }
}

void Profile::loadOptions() {
    storedOptions = host().store.load(optionFile, Shape::record).value_or(Value());
    Mending stored(optionFile, storedOptions);
    settings.sound = stored.flag("sound").value_or(settings.sound);
    settings.controller = stored.flag("controller").value_or(settings.controller);
    // A number outside the list becomes the nearest language; a missing or fractional one gives
    // way to the device's.
    settings.lang = stored.whole("lang", 1, langCount).value_or(langOfDevice(host().system));
    // The board's answers and the tracking prompt's.
    settings.consent = stored.word("consent", {"consent", "not", "authorized", "denied"});
    // Has to come before the save: the file must be kept as it was read before it is overwritten,
    // and `stored` refers to `storedOptions`, which the save moves from.
    stored.keepIfMended();
    saveOptions();
}

Value Profile::optionsOver(Value stored) const {
    stored.set("sound", settings.sound).set("controller", settings.controller).set("lang", settings.lang);
    if (settings.consent) {
        stored.set("consent", *settings.consent);
    } else {
        // Removes an answer that was not one of the known words, which would otherwise stay in the
        // file.
        stored.erase("consent");
    }
    return stored;
}

void Profile::saveOptions() {
    // `storedOptions` has been moved from by the time the fallback may run, so that one builds on
    // `namedOptions`.
    storedOptions = keptWhileItFits(optionFile, optionsOver(std::move(storedOptions)),
                                    [this] { return optionsOver(namedOptions); });
    host().store.save(optionFile, storedOptions);
}

void Profile::loadVersion() {
    const Value loaded = host().store.load(versionFile, Shape::array).value_or(Value());
    Mending read(versionFile, loaded);
    constexpr std::size_t build = 0;
    buildVersion = read.text(build).value_or("1.0.0");
    read.keepIfMended();

    Value::Array stored = loaded.items();
    // A missing or empty file gets one entry, so that `front` exists; entries after the first are
    // carried over.
    stored.resize(std::max<std::size_t>(stored.size(), 1));
    stored.front() = buildVersion;
    host().store.save(versionFile, keptWhileItFits(versionFile, stored, [this] { return Value::Array{buildVersion}; }));
}

void Profile::saveSends() const {
    Value::Array stored;
    for (const ResourceFlow& flow : sends) {
        stored.emplace_back(Value::Record{{"amount", flow.amount},
                                          {"currency", flow.currency},
                                          {"itemType", flow.itemType},
                                          {"itemId", flow.itemId}});
    }
    host().store.save(sendFile, stored);
}

} // namespace Data
