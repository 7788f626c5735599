#pragma once

#include "platform/Owner.h"
#include "platform/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

struct Options {
    bool sound = true;
    bool controller = false;
    int lang = 1; ///< A place in `langs`, from 1.
    /// "consent" or "not" from the board, "authorized" or "denied" from the tracking prompt.
    std::optional<std::string> consent;
};

/// The options that are on or off. The language is neither, and has `changeLang`.
enum class Option { sound, controller, consent };

/// Coins earned (above 0) or spent, waiting to be sent to analytics.
struct ResourceFlow {
    int amount = 0;
    std::string currency;
    std::string itemType;
    std::string itemId;
};

/// What every program remembers of its player: options, data version and the queue of coin flows. Each
/// program's player service adds its game record. Every change is saved at once.
class Profile : public platform::Owner {
public:
    static constexpr std::string_view key = "userManager";

    Profile();

    const Options& options() const { return settings; }
    /// Whether a switch for the option shows "On"; for the consent, only the board's yes does.
    bool getOption(Option option) const;
    template <class Field> void setOptions(Field Options::*field, std::type_identity_t<Field> value) {
        settings.*field = std::move(value);
        saveOptions();
    }
    /// Steps an option to its next value. An answer of the tracking prompt stays.
    void changeOption(Option option);
    /// To the next language, after the last to the first.
    void changeLang();

    // Further options, which only some boards store.
    std::optional<double> getOption(std::string_view name) const { return storedOptions[name].number(); }
    void setOptions(std::string_view name, platform::Value value);

    /// "EN" or "KO".
    std::string getCurLang() const;
    const std::string& version() const { return buildVersion; }

    /// The saved total.
    virtual int coin() const = 0;
    /// Changes and saves the total, and queues the flow.
    virtual void addCoin(int amount, const std::string& itemType, const std::string& itemId) = 0;

    /// Flows of one currency and item are summed.
    void addSend(const ResourceFlow& flow);
    /// Hands the queue to analytics, newest first.
    void clearSend();

private:
    void loadOptions();
    void saveOptions();
    platform::Value optionsOver(platform::Value stored) const;
    void loadVersion();
    void saveSends() const;

    Options settings;
    platform::Value storedOptions; ///< As in the file, with the keys that `Options` does not know.
    platform::Value namedOptions;  ///< The further options that a board has stored.
    std::string buildVersion;
    std::vector<ResourceFlow> sends;
};

/// A sum that stops where a saved number does, and so never overflows.
int addCapped(int value, int amount);
/// Whether the whole amount can be added. An action whose gain would be cut short is refused instead.
bool canAdd(int value, int amount);

} // namespace Data
