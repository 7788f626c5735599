#pragma once

#include "arena/Units0/Geometry.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// A spider's web, which grows, holds and shrinks. The player is slower inside it.
class Web : public platform::Owner {
public:
    /// It grows to a radius of twice `size`.
    Web(platform::Group layer, platform::Point at, double size);
    ~Web() override;

    void update(platform::Millis dt);
    /// The edge counts.
    bool isInScope(platform::Point point) const { return distance(point, body.centre) <= body.radius; }
    bool isDead() const { return status == Status::dead; }

private:
    enum class Status { ready, doing, hide, dead };

    void nextStatus();

    Circle body;
    double fullRadius;
    platform::Sprite sprite;
    Status status = Status::ready;
    PhaseTimer timer;
};

} // namespace Units0
