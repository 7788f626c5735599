#pragma once

#include "battle/Games/Status.h"
#include "shell/Commons/Board.h"

#include <functional>

namespace GameUIs {

/// Asks whether the battle is to go on.
class PauseBoard : public Commons::Board {
public:
    /// Once the board has gone, `onAnswer` gets `resume` for "yes" and `change` for "no".
    explicit PauseBoard(std::function<void(Games::Status)> onAnswer) : Board("pause"), onAnswer(std::move(onAnswer)) {}

    /// Removes a board that was never answered, with its backdrop, at once and in silence.
    void takeDown();

private:
    void pressButton(int index) override;
    void afterBoard() override { onAnswer(target); }

    std::function<void(Games::Status)> onAnswer;
    Games::Status target = Games::Status::resume;
};

} // namespace GameUIs
