#pragma once

#include "platform/Platform.h"
#include "shell/Data/LayoutBox.h"

#include <vector>

namespace Commons {

/// A few pictures that are made once, and then shown and hidden together. A hidden picture takes no taps.
class Panel : public platform::Owner {
public:
    /// Its pictures go with it.
    ~Panel() override;

    virtual void setVisible(bool isShown);

protected:
    /// Hides the picture; from then on it shows and hides with the panel.
    template <class Picture> Picture addImage(Picture image) {
        images.push_back(image.hide());
        return image;
    }

private:
    std::vector<platform::Object> images;
};

/// A rounded, filled rectangle with a rim, at the screen's top level.
platform::Rect newFrame(const Data::LayoutBox& box, double stroke, platform::Color fill, platform::Color rim);

/// Shrinks a text that is wider than its room, and gives any other its own size.
platform::Text fitText(platform::Text text, double room);

} // namespace Commons
