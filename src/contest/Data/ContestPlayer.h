#pragma once

#include "contest/Data/ContestMetrics.h"
#include "shell/Data/Profile.h"

#include <array>
#include <vector>

namespace Data {

/// With its first-start values.
struct ContestRecord {
    /// What the contest that was entered last is played with.
    struct Entry {
        int map = 0;
        int count = 0;
        double fee = 0;
        std::vector<int> units; ///< The entrants' skins, the player's first.
    };

    int coin = 6000;
    int level = 1;
    int trophy = 0; ///< Won in this level.
    int skin = 1;   ///< The one that the player last entered in.
    std::array<int, ContestMetrics::maxCounts.skin> skins{1};
    Entry entry;
};

/// The contest map's saved state. It is all in one file, so that what changes together is saved together.
class ContestPlayer : public Profile {
public:
    explicit ContestPlayer(int lastLevel);

    const ContestRecord& games() const { return record; }

    int coin() const override { return record.coin - skinPrice; }
    void addCoin(int amount, const std::string& itemType, const std::string& itemId) override;

    /// Takes the price of a skin, if the coins suffice. The payment is saved with the skin, by `openSkin`:
    /// a run that ends between the two costs nothing.
    bool costCoin(int cost);
    /// Whether the skin is new to the player.
    bool openSkin(int skin);
    /// Above 0 for a skin that is owned. Skins count from 1.
    int getSkin(int skin) const { return record.skins.at(skin - 1); }
    void setSkin(int skin);

    void saveUnit(const std::vector<int>& skins);
    /// Pays the fee.
    void startGame(int map, int count, double fee);
    void addTrophy(int points);
    /// Pays the reward and starts the next level, or the last one again. The caller reports the reward.
    void levelUp(int reward);

    void setOption(std::string_view name, double value) { setOptions(name, value); }

private:
    void load();
    void save() const;

    int lastLevel;
    ContestRecord record;
    int skinPrice = 0; ///< Taken, and not saved yet.
};

} // namespace Data
