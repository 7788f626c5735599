#pragma once

#include "arena/Units0/Geometry.h"
#include "arena/Units0/UnitHost.h"
#include "platform/Platform.h"

namespace Units0 {

/// The root of the arena's units: a circle with a speed, a heading and pictures that follow it.
class Unit02 : public platform::Owner {
public:
    /// Removes its pictures.
    ~Unit02() override;

    Circle getUnitProperty() const { return {position, size}; }
    void setPosition(platform::Point centre) { position = centre; }
    void setVisible(bool isShown) const;

    /// It has met an obstacle in that direction.
    virtual void removeAngle(double angle) = 0;

protected:
    Unit02(const UnitHost& engine, int unitid, int unitType);

    /// From now on the picture follows the unit, and goes with it.
    template <class Picture> Picture addImage(Picture picture) {
        images.push_back(picture);
        return picture;
    }
    void updateImage() const;

    const platform::Group group;
    double arrow; ///< The heading.
    const UnitProperty property;
    const double size = property.size;
    double speed = property.speed;
    platform::Point position;
    std::vector<platform::Object> images;
};

} // namespace Units0
