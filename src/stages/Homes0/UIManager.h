#pragma once

#include "platform/Platform.h"

#include <string>
#include <vector>

namespace Homes0 {

/// Starts the title screen's counters, and flies the three pieces of the title in and out.
class UIManager : public platform::Owner {
public:
    explicit UIManager(platform::Group group);

    void startPlay() const;
    void readyPlay() const;
    void hidePlay() const;

private:
    struct Piece {
        std::string lang;
        int number; ///< From 1, in the order of arrival.
        platform::Point start;
        platform::Point end;
        platform::Image image;
    };

    void hideTitle() const;

    std::vector<Piece> pieces;
};

} // namespace Homes0
