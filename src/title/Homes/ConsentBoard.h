#pragma once

#include "shell/Commons/Board.h"

namespace Homes {

class UIManager;

/// Asks for consent to personalised ads where the system has no prompt for it.
class ConsentBoard final : public Commons::Board {
public:
    explicit ConsentBoard(UIManager& engine) : Board("consent"), engine(engine) {}

private:
    void pressButton(int index) override;
    void afterBoard() override;

    UIManager& engine;
};

} // namespace Homes
