#pragma once

#include "arena/GameUIs/Board.h"

namespace GameUIs {

/// The arena's pause board: continue, or quit yes or no. Once it has slid out, the battle gets "doing" or "endGame".
class PauseBoard1 final : public Board {
public:
    explicit PauseBoard1(Commons::Screen& battle);

private:
    enum class Status { resume, end };

    void checkStatus() override;
    void hideBoard() override;
    void beganTouch(platform::Point point) override;
    void endedTouch() override;
    void canceledTouch() override;
    void pressButton(int index);

    Status status = Status::resume;
};

} // namespace GameUIs
