#pragma once

#include "contest/Commons/PanelBoard.h"
#include "contest/Maps/ContestMap.h"

namespace MapUIs {

/// An offer that turns on a sum of coins, to take or to leave. Once the board has gone, it sends the map
/// screen the status that follows from the answer.
class OfferBoard : public Commons::PanelBoard {
protected:
    using Status = Maps::ContestMap::Status;

    /// Its texts have the keys `name` followed by "text", "yes" and "no".
    OfferBoard(Maps::ContestMap& engine, const std::string& name, int cost, Status accepted);

    /// Takes the offer; or shows why that cannot be done and returns false, and the board stays up.
    virtual bool accept() = 0;

    Maps::ContestMap& engine;
    const int cost;

private:
    /// Either answer, or the "close" button's, which is a no.
    void answer(bool isTaken);
    void pressClose() override { answer(false); }
    void afterBoard() override { engine.setStatus(target); }

    Status accepted;
    Status target = Status::doing;
    Data::LayoutBox yesButton;
    Data::LayoutBox noButton;
};

/// Offers a random skin for coins.
class SkinBoard final : public OfferBoard {
public:
    explicit SkinBoard(Maps::ContestMap& engine)
        : OfferBoard(engine, "skin", Maps::ContestMap::costs.skin, Status::buy) {}

private:
    bool accept() override;
};

/// Offers coins for watching a video. The map screen pays them, once the video has been watched.
class AddBoard final : public OfferBoard {
public:
    explicit AddBoard(Maps::ContestMap& engine) : OfferBoard(engine, "add", Maps::ContestMap::costs.add, Status::ads) {}

private:
    bool accept() override;
};

} // namespace MapUIs
