#pragma once

#include "shell/Data/Rate.h"
#include "shell/Data/UserManager.h"
#include "stagekit/Data/Part.h"
#include "stagekit/Data/PotionClock.h"

namespace Data {

/// With its first-start values.
struct StageGame {
    int stage = 1;
    int star = 0; ///< Towards the stage's goal.
    int coin = 300;
    int adsCount = 7; ///< Battles until an interstitial is due.
    Rate rate;
    bool isFirst = true; ///< The paged tutorial has yet to be seen.
};

/// The stage design's player service. Game, items and potions share one file, so no change is ever half saved.
/// Whatever it finds there, it starts with a state that can be played on.
class StageRecord : public Profile {
public:
    static constexpr int noItem = 0;
    /// The item of each kind that the guide has a new player buy.
    static constexpr int starterItem = 1;
    /// A new player gets a longer run before the first interstitial; no countdown is longer.
    static constexpr int newPlayerAdsCount = 10;

    StageRecord();

    const StageGame& game() const { return record; }

    template <class Field> void setGame(Field StageGame::*field, std::type_identity_t<Field> value) {
        record.*field = std::move(value);
        save();
    }

    int coin() const override { return record.coin; }
    void addCoin(int amount, const std::string& itemType, const std::string& itemId) override;

    void resetAdsCount(int count = UserManager::getNextAdsCount()) { setGame(&StageGame::adsCount, count); }
    void setRate(Rate::Choice choice);

    /// A battle starts: it takes a potion if there is one, and brings the interstitial and the rate prompt nearer.
    void startGame();
    /// Pays for a battle. Freezing every mob earns nothing beyond their rewards.
    void saveResult(int coins, int stars, bool isAllFrozen);
    /// Never at the last stage.
    bool isStarFull() const;
    /// Opens the next stage, without stars.
    void levelUp();

    /// The potions available now.
    int getTimerEnabledCount();
    /// Until the next potion.
    std::chrono::seconds getTimerLeftTime();

    /// False for an id that no item has.
    bool isOwned(Part part, int id) const;
    /// The id worn, or `noItem`.
    int worn(Part part) const { return wornIds[part]; }
    /// The id tried on in the shop, or `noItem`.
    int temp(Part part) const { return tempIds[part]; }
    /// Whether a hat, a cloak and a broom are worn.
    bool isDressed() const;

    /// The shop opens: what is worn is what is tried on.
    void startUserItem() { tempIds = wornIds; }
    void setUser(Part part, int id) { tempIds[part] = id; }
    /// The shop closes: what is tried on and owned is worn from now on.
    void saveUserItem();

    /// Pays for an item that is on sale and reports it to analytics, or warns of too few coins. The item is
    /// then tried on, and worn at once if nothing of its kind was. Returns whether it was bought.
    bool purchase(Part part, int id);

    /// Tells the player of too few coins ("coin") or of a missing video ("reward").
    static void showWarn(std::string_view word);

private:
    void setItemStatus(Part part, int id, int status) { items[part].at(id - 1) = status; }
    void advancePotions();

    void loadGame(Mending game);
    /// `outfit` reads what is worn.
    void loadItems(Part part, Mending stored, Mending& outfit);
    void affordStarterItems();
    void save();
    /// The record's fields written over what its file held.
    platform::Value writtenOver(platform::Value kept) const;

    StageGame record;
    PotionClock potions;
    ByPart<std::vector<int>> items; ///< By id: below 0 while locked.
    ByPart<int> wornIds;
    ByPart<int> tempIds;
    platform::Value stored; ///< As in the file, with the keys that this class does not know.
};

} // namespace Data
