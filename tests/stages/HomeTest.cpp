/*
 * Drives the title screen and the rating prompt by touches on a simulated run, and reads the
 * outcome from what is drawn, the events and the saved file. A Visit starts from JSON fields
 * placed in the saved game, and time passes when a test runs it, so the order of touches, runs and
 * looks decides what is seen. The layout tests work out the expected places from the same layout
 * data on each screen size.
 */
#include "Visit.h"
#include "backend/JsonStore.h"
#include "stagekit/Services.h"

#include <algorithm>

namespace {

using namespace platform;
using support::Strings;
using support::Visit;
using testing::Contains;

// Saved fields that make the prompt appear on the title. "Maybe later" keeps the status "yet" but
// raises the count to 4, so it is the count of 0 that makes it due.
constexpr const char* rateIsDue = R"("rate": {"status": "yet", "count": 0})";

TEST(SecondTitle, SavesThePlayersRecordWhenTheFieldsThatItDoesNotUseGrowPastWhatCanBeSaved) {
    // Each byte that is not UTF-8 comes back as three.
    const std::string badBytes(backend::JsonStore::largestFile / 2, '\xff');
    // The bytes take half of the largest file, so they can be read. Written back at three bytes
    // each they would take one and a half times the largest file, so the coins can be kept only by
    // giving up this field.
    Visit visit(R"("coin": 350, "kept": ")" + badBytes + "\"");
    EXPECT_EQ(visit.savedGame("coin"), 350);
    EXPECT_EQ(visit.saved(support::stageFile)["game"]["kept"], Value());
}

TEST(SecondTitle, FliesInThePiecesOfThePlayersLanguageOneAfterAnother) {
    support::Play play("stages", {.language = "ko"});
    play.runToScene("Scenes.Home");
    // The expected starts count from the moment at which the title scene is reached.
    const Millis shown = play.time();
    play.run(1600ms);

    std::vector<double> starts;
    for (const drive::Event& event : play.takeEvents()) {
        if (event.text("key").starts_with("title")) {
            starts.push_back((event.time - shown).count());
        }
    }
    // Pointwise compares the lengths too, so a missing or an extra piece fails as well as a late
    // one.
    EXPECT_THAT(starts, testing::Pointwise(testing::DoubleNear(20), std::vector{200.0, 500.0, 1200.0}));
    for (const std::string number : {"1", "2", "3"}) {
        // A box is given by its centre, so this one spans x from 0 to 640 and y from 0 to 320, the
        // upper half of the field.
        EXPECT_TRUE((Box{320, 160, 640, 320}.contains(play.look().picture("Res/Titles/KO" + number + ".png")->at())));
        EXPECT_FALSE(play.look().picture("Res/Titles/EN" + number + ".png"));
    }
}

TEST(SecondTitle, APressCountsOnlyOnTheTargetWhereItBegan) {
    const struct {
        Point down;
        Point up;
        const char* scene;
    } cases[] = {
        {Visit::leftButton, Visit::leftButton, "Scenes.Shop"},
        {Visit::rightButton, Visit::rightButton, "Scenes.Stage"},
        {Visit::middle, {100, 100}, "Scenes.Game"},
        {Visit::leftButton, Visit::middle, "Scenes.Home"},
        {Visit::middle, Visit::rightButton, "Scenes.Home"},
    };
    // The third case lets go far from where it began and still counts, because both points belong
    // to the large middle target. The last two end on another target and must leave the title
    // showing.
    for (const auto& [down, up, scene] : cases) {
        Visit visit;
        // The drag takes an offset, not an end point, and leaves the finger down until the release
        // that follows.
        visit.drag(down, up - down);
        visit.up(up);
        EXPECT_EQ(visit.scene(), scene) << down << " to " << up;
    }
}

TEST(SecondTitle, ButtonsShowWhereTheyLeadAndThePromptBlinksEveryTwoSeconds) {
    Visit visit;
    EXPECT_LT(distance(visit.look().sprite("shop").value().at(), Visit::leftButton), 1);
    EXPECT_LT(distance(visit.look().sprite("mob").value().at(), Visit::rightButton), 1);

    int fadings = 0;
    double alpha = 1;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        visit.run(platform::framePeriod);
        const auto prompt = visit.look().text("TOUCH TO START");
        // A prompt that is not drawn counts as fully faded, so the count holds whether it is
        // hidden or made transparent.
        const double now = prompt ? prompt->alpha : 0;
        // A fading is one fall through half opacity, so a slow fade over many frames still counts
        // once. The 240 frames make four seconds, which hold two blinks of two seconds.
        fadings += alpha >= 0.5 && now < 0.5 ? 1 : 0;
        alpha = now;
    }
    EXPECT_EQ(fadings, 2);
}

TEST(SecondTitle, ShowsTheGuideInFrontOfThePotionCounter) {
    support::Play play("stages");
    play.runToScene("Scenes.Home");
    play.run(2s);

    const std::vector<drive::Seen> objects = play.look().objects;
    const auto place = [&](const std::string& text) {
        // Objects are listed from back to front, so a higher place is nearer the viewer. A text
        // that is not found gives the size of the list, which is why both places are checked
        // against it before they are compared.
        return std::ranges::find(objects, text, &drive::Seen::text) - objects.begin();
    };
    ASSERT_LT(place("X 5"), std::ssize(objects));
    ASSERT_LT(place(shell::script("welcome")), std::ssize(objects));
    EXPECT_GT(place(shell::script("welcome")), place("X 5"));
}

TEST(RatePrompt, StoresEachAnswerAndThenStaysAway) {
    const struct {
        const char* label;
        const char* stored;
        std::size_t popups;
    } cases[] = {
        {"Rate it now", R"({"status": "done", "count": 0})", 1},
        {"No, thanks", R"({"status": "no", "count": 0})", 0},
        {"Maybe later", R"({"status": "yet", "count": 4})", 0},
    };
    for (const auto& [label, stored, popups] : cases) {
        SCOPED_TRACE(label);
        // Each answer needs a run of its own, since it changes the saved record and closes the
        // prompt.
        Visit visit(rateIsDue);
        const Box button = visit.look().text(label).value().box;
        EXPECT_LT(button.bottom(), 640);

        visit.tap(button.centre());
        EXPECT_EQ(visit.take("popup").size(), popups);
        EXPECT_EQ(visit.saved(support::stageFile)["game"]["rate"], support::json(stored));
        EXPECT_FALSE(visit.look().text(label));
        EXPECT_TRUE(visit.look().text("TOUCH TO START"));

        // The answer has to outlast another start, including "Maybe later", which leaves the
        // status at "yet".
        visit.start();
        visit.settleIn("Scenes.Home");
        EXPECT_FALSE(visit.look().text(label));
    }
}

TEST(RatePrompt, KeepsTheScreenShutUntilOneOfItsButtonsIsPressed) {
    Visit visit(rateIsDue);
    const Point yes = visit.look().text("Rate it now")->at();
    const Point no = visit.look().text("No, thanks")->at();

    // None of these three gestures goes down and up on the same button of the prompt, so none
    // answers it. Together they give two warnings, and the title stays.
    visit.tap(Visit::rightButton);
    visit.down(yes);
    visit.up(no);
    visit.down(yes);
    visit.touch(TouchPhase::canceled, yes);
    EXPECT_EQ(visit.takeSounds(), Strings({"warning1", "warning1"}));
    EXPECT_EQ(visit.scene(), "Scenes.Home");

    visit.tap(no);
    EXPECT_THAT(visit.takeSounds(), Contains("touch1"));
}

} // namespace

namespace {

TEST(SecondTitle, LaysOutTheHatThePromptAndTheTitleByTheFrameOnEitherScreen) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Visit visit({}, 5, {.size = size});
        visit.run(1s);
        const Data::MetaManager& meta = shell::meta();
        const Box& frame = meta.pos.frame;
        const bool isPhone = meta.mode == Data::MetaManager::Mode::phone;
        // Widths on the title follow the whole frame on a phone and three quarters of it
        // otherwise.
        const double w = (isPhone ? 1 : 0.75) * frame.width;
        const drive::Look look = visit.look();

        const drive::Seen hat = look.picture("Res/Items/poster.png").value();
        // Offsets count from the frame's centre, with y growing downwards: the hat is a quarter of
        // the width to the left and a little below the middle.
        EXPECT_LT(distance(hat.at(), {frame.x - 0.25 * w, frame.y + 0.15 * frame.height}), 1e-6);
        EXPECT_NEAR(hat.box.width, 0.2 * w, 1e-6);
        const drive::Seen prompt = look.text("TOUCH TO START").value();
        EXPECT_NEAR(prompt.box.y, frame.y + 0.3 * meta.sh, 1e-6);
        EXPECT_NEAR(Visit::fontSize(prompt), isPhone ? 0.06 * meta.aw : 0.05 * meta.sh, 0.2);
        // The pieces are turned, so their width is worked out from the bounds that they take up.
        for (const auto& [number, width, turn] : {std::tuple{1, 0.25, -15.0}, {2, 0.25, -10.0}, {3, 0.5, -5.0}}) {
            const std::string file = "Res/Titles/EN" + std::to_string(number) + ".png";
            const drive::Seen piece = look.picture(file).value();
            const platform::Picture& picture = support::resources().loadPicture(file);
            const double angle = radians(std::abs(turn));
            // A picture of width W and height H turned by an angle has bounds W cos + H sin wide.
            // Divided by W this gives the factor here: for a square at 15 degrees it is 0.966 +
            // 0.259 = 1.225. Dividing the bounds by it gives the unturned width.
            const double across = std::cos(angle) + std::sin(angle) * picture.height / picture.width;
            EXPECT_NEAR(piece.rotation, turn, 1e-9) << file;
            EXPECT_NEAR(piece.box.width / across, width * frame.width, 1e-6) << file;
        }
    }
}

TEST(RatePrompt, RowsStandEvenlyAboveTheBottomOfThePrompt) {
    Visit visit(rateIsDue);
    std::vector<double> rows;
    for (const char* label : {"Rate it now", "No, thanks", "Maybe later"}) {
        rows.push_back(visit.look().text(label).value().box.y);
    }
    EXPECT_NEAR(rows[1] - rows[0], rows[2] - rows[1], 1e-6);
    // Three rows at one height would also be evenly spaced, so the order is checked as well.
    EXPECT_GT(rows[1], rows[0]);
}

} // namespace
