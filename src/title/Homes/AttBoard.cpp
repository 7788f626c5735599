/*
 * Requests tracking permission on construction and hands the answer to the engine's setAttStatus.
 */
#include "title/Homes/AttBoard.h"

#include "title/Homes/UIManager.h"

namespace Homes {

AttBoard::AttBoard(UIManager& engine) {
    const auto onAnswer = [&engine](const std::string& answer) { engine.setAttStatus(answer); };
    platform::host().system.requestTracking({*this, onAnswer});
}

} // namespace Homes
