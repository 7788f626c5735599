#pragma once

#include "contest/Maps/Attendant.h"
#include "contest/Maps/ContestMap.h"

#include <vector>

namespace MapUIs {

/// The contest's lobby: entrants gather, the prize pool is announced, a roulette picks the map, and the map
/// screen is told to start the contest. It runs from its creation, and takes no touches.
class MapBoard0 : public platform::Owner {
public:
    explicit MapBoard0(Maps::ContestMap& engine);

    /// Once a frame.
    void update(platform::Millis dt);
    void clearSelf();

private:
    enum class Status { skin, close, map, complete, done };

    /// The phase that follows `phase` once its time is up.
    static Status nextOf(Status phase);

    void initTexts();
    void enterPlayer();
    void setStatus(Status next);
    void drawEntrants();
    void addEntrant(int skin, platform::Millis fadeTime);
    void countEntrant(int skin);
    void announcePrize();
    void lowerPrize();
    void setMap(int number);
    void startContest();

    Maps::ContestMap& engine;
    double fee;
    std::vector<int> skins; ///< Of the entrants so far, the player's first.
    int map = 0;
    int maxMap = 1;

    Status status = Status::skin;
    platform::Millis timesum{};
    int index = 0; ///< The roulette's frames.

    platform::Image mapImage;
    platform::Text attendtext;
    platform::Text attendscore;
    platform::Text winningtext;
    platform::Text winningscore;
    std::vector<Maps::Attendant> figures;
};

} // namespace MapUIs
