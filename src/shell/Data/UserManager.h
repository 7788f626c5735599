#pragma once

#include "shell/Data/Profile.h"
#include "shell/Data/Rate.h"
#include "shell/Data/Records.h"

#include <array>

namespace Data {

/// With its first-start values.
struct GameRecord {
    using Field = int GameRecord::*;

    int coin = 1000;
    int level = 1;
    int fruit = 4; ///< The kinds from 1 to this one are open.
    int item1 = 1;
    int item2 = 1;
    int item3 = 1;
    int tutorial = 1;  ///< The first-play guide's step.
    int adsCount = 7;  ///< Battles until an interstitial is due.
    int gameCount = 0; ///< Battles since the last level-up.
    int star = 0;
    int score = 0;
    Rate rate;

    /// The stock of item 1, 2 or 3.
    static constexpr Field item(int index) {
        return std::array{&GameRecord::item1, &GameRecord::item2, &GameRecord::item3}.at(index - 1);
    }
};

struct MissionEntry {
    MissionTarget target;
    int index;
    int gap;   ///< The goal.
    int count; ///< The progress, which may pass the goal.
};

/// The main game's saved state, through which the title, the hub and the battle meet. Whatever it finds in
/// the files, it starts with a state that can be played on.
class UserManager : public Profile {
public:
    static constexpr int lockedFruit = -1;
    static constexpr int noFruit = -1;

    UserManager();

    const GameRecord& games() const { return record; }
    void setGame(GameRecord::Field field, int value);
    /// A change of the coins also queues a flow with the item's type and id.
    void addGame(GameRecord::Field field, int amount, const std::string& itemType = {}, const std::string& itemId = {});
    int coin() const override { return record.coin; }
    void addCoin(int amount, const std::string& itemType, const std::string& itemId) override;

    /// Counts a battle, and returns the level.
    int startGame();
    /// Reports the level as cleared and starts the next, with its missions.
    void levelup();
    void setRate(Rate::Choice choice);
    void setRateStatus(std::string status);

    bool isFullCount() const { return record.adsCount <= 0; }
    void resetAdsCount(int count = getNextAdsCount()) { setGame(&GameRecord::adsCount, count); }
    static int getNextAdsCount();

    /// The stock of a kind, from 1, or `lockedFruit`.
    int getFruit(int kind) const { return fruits.at(kind - 1); }
    void setFruit(int kind, int value);
    void addFruit(int kind, int amount) { setFruit(kind, addCapped(getFruit(kind), amount)); }
    /// Opens the next kind, if there is one.
    void openFruit();
    /// The kind that may be opened now, or `noFruit`.
    int isOpenFruit() const;

    const std::vector<MissionEntry>& missions() const { return goals; }
    /// Advances every mission that matches.
    void checkMission(MissionTarget target, int index);
    /// Missions count from 1.
    void addMission(int number, int amount);

private:
    void loadGames();
    void loadFruits();
    void reconcileFruits();
    void loadMissions();
    void startMissions();
    void saveGames();
    void saveFruits();
    void saveMissions();
    /// The game record's fields and the missions' written over what their files held.
    platform::Value gamesOver(platform::Value stored) const;
    platform::Value::Array missionsOver(platform::Value::Array stored) const;

    GameRecord record;
    std::vector<int> fruits;
    std::vector<MissionEntry> goals;
    // As in the files, with the keys that the structs do not know.
    platform::Value storedGames;
    platform::Value::Array storedMissions;
};

} // namespace Data
