/*
 * Checks when the ads manager loads and shows ads, and what it reports to the screen that asked.
 * The tests play the ad network's part: they read the commands sent to it and answer with events
 * such as reward, closed or failed. The fixture is the listening screen and keeps each report in a
 * list. Every request has to end in one report, whether an ad was shown or not, because the game
 * waits for it to go on.
 */
#include "shell/Data/AdsManager.h"

#include "Fixture.h"

#include <set>

namespace {

using namespace shell;
using platform::AdEvent;
using support::Strings;
using Status = Data::AdsManager::Status;

class AdsTest : public testing::Test, private Data::AdsListener {
protected:
    // Replaces any running program with a new one, so a test may call it repeatedly to try several
    // stored options. Listening comes after that, since the manager belongs to the new program.
    void start(bool hasAds, const std::string& options = R"({"consent":"not"})") {
        play.emplace(servicesOnly(), drive::DeviceTraits{.hasAds = hasAds},
                     support::Files{{"optionfile.json", options}});
        listen();
        play->run(100ms);
    }

    // Has to be a member here: the listener is a private base, so the test bodies, which are
    // derived classes, can't convert themselves to it.
    void listen() { ads().setEngine(*this); }

    void request(Status status) {
        ads().setStatus(status);
        play->run(100ms);
    }

    void completeAds(bool isRewarded) override { reports.emplace_back(isRewarded ? "rewarded" : "not rewarded"); }
    void changeScene() override { reports.emplace_back("change"); }

    std::optional<support::Play> play;
    Strings reports;
};

TEST_F(AdsTest, StartsOnlyWithAStoredAnswerAndPassesItOn) {
    // A word that no answer gives is mended to none.
    for (const char* unanswered : {"{}", R"({"consent":"odd"})"}) {
        start(true, unanswered);
        // Without an answer not even the network's initialisation is sent.
        EXPECT_EQ(play->take("ad"), Strings()) << unanswered;
    }

    for (const auto& [answer, flag] :
         {std::pair{"authorized", "true"}, {"consent", "true"}, {"denied", "false"}, {"not", "false"}}) {
        start(true, std::string(R"({"consent":")") + answer + "\"}");
        // Starts with the quote that closes the kind's value, so that it completes both load
        // messages.
        const std::string consent = std::string(R"(","consent":)") + flag + "}";
        EXPECT_EQ(play->take("ad"),
                  (Strings{R"({"action":"init"})", R"({"action":"load","kind":"interstitial)" + consent,
                           R"({"action":"load","kind":"rewardedVideo)" + consent}));
    }
}

TEST_F(AdsTest, TheFirstInterstitialComesAfterTheSeventhBattle) {
    start(true);
    for (int battle = 1; battle <= 7; ++battle) {
        user().startGame();
        request(Status::full);
    }
    // The first six requests move on at once; the seventh shows an ad and has to wait for its end.
    EXPECT_EQ(reports, Strings(6, "change"));
    EXPECT_EQ(play->take("design"), Strings{R"({"id":"ads:full","value":null})"});
    // The countdown is set again when the ad is shown, not when it closes.
    EXPECT_TRUE(user().games().adsCount >= 4 && user().games().adsCount <= 7);

    play->ad(AdEvent::closed);
    // Once the ad has closed, further events must not change the scene a second time.
    play->ad(AdEvent::failed);
    play->ad(AdEvent::closed);
    EXPECT_EQ(reports, Strings(7, "change"));
}

TEST_F(AdsTest, EachInterstitialRestartsTheCountdownAtAnyOfFourToSeven) {
    start(true);
    std::set<int> restarts;
    for (int shown = 0; shown < 60; ++shown) {
        // A count of 0 makes an interstitial due without playing any battles.
        user().resetAdsCount(0);
        request(Status::full);
        restarts.insert(user().games().adsCount);
        play->ad(AdEvent::closed);
        play->run(100ms);
    }
    EXPECT_EQ(reports, Strings(60, "change"));
    // If the four values are equally likely, the chance that 60 draws miss one is about one in
    // eight million.
    EXPECT_EQ(restarts, (std::set{4, 5, 6, 7}));
}

TEST_F(AdsTest, WithNothingLoadedARequestEndsAtOnceAndTheCountStays) {
    start(false);
    user().resetAdsCount(0);
    request(Status::full);
    request(Status::reward);
    EXPECT_EQ(reports, (Strings{"change", "not rewarded"}));
    // No ad was shown, so the interstitial stays due for the next request.
    EXPECT_EQ(user().games().adsCount, 0);
}

TEST_F(AdsTest, AVideoReportsTheRewardThatItHadReachedWhenItEnds) {
    using enum AdEvent;
    start(true);
    // The first end settles the report: a reward before it counts even if the video then fails,
    // while one after a failure comes too late. Later events add no second report.
    for (const auto& events : {std::vector{reward, closed}, {closed}, {reward, failed, closed}, {failed, reward}}) {
        request(Status::reward);
        for (const AdEvent event : events) {
            play->ad(event);
        }
        play->run(100ms);
    }
    EXPECT_EQ(reports, (Strings{"rewarded", "not rewarded", "rewarded", "not rewarded"}));
}

TEST_F(AdsTest, AScreenThatHasGoneBeforeItsVideoEndsHearsNothing) {
    struct Gone : Data::AdsListener {
        void completeAds(bool /*isRewarded*/) override { ADD_FAILURE() << "a dead listener was told"; }
    };
    start(true);
    {
        // Leaves its scope while its video is still running, so the events below find no listener.
        const Gone gone;
        ads().setEngine(gone);
        request(Status::reward);
    }
    play->ad(AdEvent::reward);
    play->ad(AdEvent::closed);
    play->run(100ms);

    // The next screen to ask hears of its own request.
    listen();
    request(Status::reward);
    play->ad(AdEvent::closed);
    play->run(100ms);
    // The reward earned by the abandoned video must not pass to the new request.
    EXPECT_EQ(reports, Strings{"not rewarded"});
}

} // namespace
