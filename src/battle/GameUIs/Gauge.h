#pragma once

#include "platform/Platform.h"

#include <string>

namespace GameUIs {

/// The dark, translucent frame of the HUD's boxes.
platform::Rect newFrame(platform::Group layer, const platform::Box& box, double opacity, platform::Color stroke);

/// A box of the HUD, with a small caption and a large value. It is hidden at first.
class Gauge {
public:
    Gauge(const platform::Box& box, std::string caption);

    void setValue(std::string text) const { value.setText(std::move(text)); }
    void setVisible(bool isShown) const { images.setVisible(isShown); }

private:
    platform::Group images;
    platform::Text value;
};

} // namespace GameUIs
