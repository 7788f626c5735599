/*
 * Answers the platform's system calls from the process's environment and clock, and lets a card
 * stand in for the store's rating popup.
 */
#include "backend/DesktopSystem.h"

#include "platform/Runtime.h"

#include <cstdlib>
#include <iostream>

namespace backend {

void ConsoleLog::write(std::string_view line) {
    std::cerr << line << '\n';
}

std::string DesktopSystem::language() const {
    // In the order in which the system's own messages choose their language.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (const char* value = std::getenv(variable); value && *value != '\0') {
            const std::string locale = value;
            // Drops the encoding, the modifier and further choices: "ko_KR.UTF-8" gives "ko_KR",
            // and "ko:en" gives "ko".
            return locale.substr(0, locale.find_first_of(".:@"));
        }
    }
    return "en";
}

std::chrono::seconds DesktopSystem::wallClock() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

void DesktopSystem::requestTracking(platform::Callback<void(const std::string&)> onAnswer) {
    // Handed to the runtime rather than called here; the callback moves into the task, which
    // outlives this call.
    platform::runtime().post(notice, [onAnswer = std::move(onAnswer)] { onAnswer("unavailable"); });
}

void DesktopSystem::showRatePopup(const platform::StoreIds& /*ids*/) {
    notice.open({"Thank you!", "고마워요!"},
                {"This build has no store to take your review.\nTap to go on.",
                 "이 버전에는 리뷰를 남길 스토어가 없어요.\n화면을 누르면 계속해요."},
                [this] { notice.close(); });
}

} // namespace backend
