#pragma once

#include "title/Homes/AttBoard.h"
#include "title/Homes/ConsentBoard.h"
#include "title/Homes/OptionBoard.h"
#include "title/Homes/RateBoard.h"
#include "title/Homes/Status.h"

#include <optional>

namespace Homes {

class HomeManager;

/// The title picture, the blinking invitation and the boards that open over them.
class UIManager : public platform::Owner {
public:
    /// Of the animations that end when the title hides.
    static constexpr const char* tag = "homeTag";

    explicit UIManager(HomeManager& engine);

    void startPlay();
    void hidePlay();
    /// Raises the title and its invitation over everything made before them.
    void toFront() const;
    void setStatus(Status status);
    /// Hands the touch to the board of the title's status, if that has one.
    void touchListener(const platform::Touch& touch);

    /// Takes the tracking prompt's answer.
    void setAttStatus(std::string_view answer);
    /// Stores the answer and starts the ad network with it.
    static void saveConsentStatus(const std::string& value);
    /// A board has gone, and the title waits for a tap again.
    void resume();

private:
    void setConsentStatus();
    void showConsentBoard();
    void showAttBoard();
    void showRateBoard();
    void showOptionBoard();
    void setTouchVisible(bool isShown);
    void setTitleVisible(bool isShown);

    HomeManager& engine;
    platform::Sprite title;
    platform::Text touchText;
    std::optional<AttBoard> attBoard;
    std::optional<ConsentBoard> consentBoard;
    std::optional<RateBoard> rateBoard;
    std::optional<OptionBoard> optionBoard;
};

} // namespace Homes
