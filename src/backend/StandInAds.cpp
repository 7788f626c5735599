/*
 * Plays an ad as a card and reports its events: a tap leads to closed, and a video's full bar to
 * the reward before that.
 */
#include "backend/StandInAds.h"

namespace backend {

using namespace platform;

void StandInAds::display(AdKind kind) {
    const auto close = [this] {
        card.close();
        report(AdEvent::closed);
    };
    if (kind == AdKind::interstitial) {
        card.open({"Stand-in for an ad", "광고 대체 화면"},
                  {"This build shows no real ads.\nTap to go on.",
                   "이 버전에는 실제 광고가 없어요.\n화면을 누르면 계속해요."},
                  close);
        return;
    }
    card.open({"Stand-in for a video ad", "영상 광고 대체 화면"},
              {"Wait for the bar to earn your reward,\nor tap to leave without it.",
               "막대가 다 차면 보상을 받아요.\n지금 누르면 보상 없이 닫혀요."},
              close);
    // The reward is reported as soon as the bar is full; the card stays open until the tap that
    // closes it.
    card.runBar(5s, [this] {
        card.setBody({"Reward earned!\nTap to collect it.", "보상을 얻었어요!\n화면을 눌러 받으세요."});
        report(AdEvent::reward);
    });
}

} // namespace backend
