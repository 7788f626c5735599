/*
 * Puts the platform's log and system services on a desktop, where the calls for a phone's status
 * bar and immersive mode do nothing.
 */
#pragma once

#include "backend/Card.h"

namespace backend {

class ConsoleLog final : public platform::Log {
public:
    void write(std::string_view line) override;
};

/// A desktop computer, with stand-ins for what only a phone has.
class DesktopSystem final : public platform::System {
public:
    std::string platformName() const override { return "linux"; }
    std::string language() const override;
    std::chrono::seconds wallClock() const override;

    void hideStatusBar() override {}
    void setImmersiveSticky() override {}

    void requestTracking(platform::Callback<void(const std::string&)> onAnswer) override;
    void showRatePopup(const platform::StoreIds& ids) override;

private:
    // Shown by the rating popup, and also the owner that the tracking answer is posted with.
    Card notice;
};

} // namespace backend
