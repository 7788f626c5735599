#pragma once

#include "backend/Card.h"
#include "backend/LocalAds.h"

namespace backend {

/// Shows a card where a phone would show an ad. A tap closes it; the video rewards after five seconds.
class StandInAds final : public LocalAds {
public:
    StandInAds() : LocalAds(/*hasAds=*/true) {}

private:
    void display(platform::AdKind kind) override;

    Card card;
};

} // namespace backend
