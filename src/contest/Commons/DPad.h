#pragma once

#include "platform/Platform.h"

namespace Commons {

/// A preview of the control pad, which shows how large it will be.
class DPad {
public:
    /// `size` is its width at scale 1.
    explicit DPad(double size);

    void setPos(platform::Point centre) const { group.setPosition(centre); }
    void setScale(double scale) const { group.setScale(scale); }
    void setVisible(bool isShown) const { group.setVisible(isShown); }
    /// Opaque, at scale 1 and in front of everything.
    void startPlay() const;
    void fadeOut() const;

private:
    platform::Group group;
};

} // namespace Commons
