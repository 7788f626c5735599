/*
 * Plays the real program from its first start as a new player would, finding its way by the
 * sprites on screen, and then compares the hub before and after a restart. Battles are fought by
 * steering towards the nearest target in each look, so their course is not fixed, and the test
 * asks for results within limits of time and number. Every stage builds on the coins, level and
 * guide step left by the one before, so the stages cannot be reordered.
 */
#include "shell/Services.h"
#include "support/Play.h"

#include <algorithm>

namespace {

using namespace platform;
using drive::Seen;
using support::Play;

/// The nearest mob that is not frozen, or else the nearest fruit that is not in the tally.
std::optional<Point> quarry(const drive::Look& look, const drive::Look& before, Point from) {
    const auto isAt = [](Point place) {
        return [place](const Seen& other) { return distance(other.at(), place) < 1; };
    };
    std::vector<Seen> wanted = look.spritesStarting("mob");
    // A mob counts as frozen when an ice sprite lies within 1 of its centre.
    std::erase_if(wanted, [&](const Seen& mob) { return std::ranges::any_of(look.sprites("ice"), isAt(mob.at())); });
    // As soon as any fruit is drawn the mobs no longer matter. A fruit that stands where the same
    // kind stood in the last look belongs to the tally and is dropped, which may leave no goal.
    if (std::vector<Seen> fruits = look.spritesStarting("fruit"); !fruits.empty()) {
        std::erase_if(fruits, [&](const Seen& fruit) {
            return std::ranges::any_of(before.sprites(fruit.sequence), isAt(fruit.at()));
        });
        wanted = fruits;
    }
    const auto nearest = std::ranges::min_element(wanted, {}, [&](const Seen& it) { return distance(it.at(), from); });
    return nearest == wanted.end() ? std::nullopt : std::optional(nearest->at());
}

/// From Play until the hub is back, going by what is on the screen.
void fightBattle(Play& play) {
    constexpr Point thumb{320, 400};
    play.tap(shell::meta().uis.playButton.centre());
    play.runToSprite("pause", 5s);
    play.down(thumb);
    const Millis deadline = play.time() + 3min;
    // Looks ten times a second until the scene changes, and gives up after three minutes so that a
    // lost fight cannot hang the test.
    for (drive::Look before; play.scene() == "Scenes.Game" && play.time() < deadline; play.run(100ms)) {
        const drive::Look look = play.look();
        const Point hero = look.sprite("user").value_or(Seen()).at();
        if (const std::optional<Point> goal = quarry(look, before, hero)) {
            // The finger is held 60 from where it went down, in the goal's direction: for a goal
            // straight to the right it moves to (380, 400). Without a goal it keeps its last
            // place.
            play.move(thumb + polar(60, (*goal - hero).angle()));
        }
        before = look;
        // An ad that opens during the battle is closed at once, so that the game can go on.
        if (std::ranges::any_of(play.takeEvents(), [](const auto& event) { return event.text("action") == "show"; })) {
            play.ad(AdEvent::closed);
        }
    }
    play.up(thumb);
    // A level-up comes before the buttons do.
    play.runToSprite("home", 15s);
    play.run(600ms);
}

/// Presses what the guide's arrow stands on.
void followGuide(Play& play) {
    const Box arrow = play.look().picture("Res/UIs/arrow.png").value().box;
    play.tap({arrow.x, arrow.bottom()});
}

void enterHub(Play& play) {
    play.runToSprite("review");
    play.run(3s);
    play.tap({320, 600});
    play.runToScene("Scenes.Map", 1s);
    play.run(600ms);
}

TEST(NewPlayer, PlaysTheWholeLoopAndFindsEverythingKeptAfterARestart) {
    Play play("game");
    const auto game = [&](std::string_view field) { return play.saved("gamefile.json")[field].whole().value_or(-1); };
    const auto fightUntil = [&](const std::function<bool()>& isDone) {
        // The condition is tested before each battle, so none is fought if it already holds, and
        // 20 is the limit.
        for (int battle = 0; battle < 20 && !isDone(); ++battle) {
            fightBattle(play);
        }
        return isDone();
    };
    const auto isGuided = [&] { return play.look().picture("Res/UIs/arrow.png").has_value(); };

    play.runToSprite("yes");
    play.run(600ms);
    play.tapSprite("yes");
    enterHub(play);
    EXPECT_TRUE(isGuided());

    // The first level is won in battle, the second by a sale.
    ASSERT_TRUE(fightUntil([&] { return game("level") == 2 && isGuided(); }));
    // Worked out before the sale, since the tap pays the reward at once.
    const int coins = game("coin") + shell::properties().getProperty(1, &Data::FruitRow::reward);
    followGuide(play);
    EXPECT_EQ(game("coin"), coins);
    EXPECT_EQ(game("level"), 3);

    // The sale completed level 2, and the guide's next step has to wait for the 10 s of the
    // level-up.
    play.run(10100ms);
    followGuide(play);
    const int change = coins - shell::properties().getProperty(1, &Data::ItemRow::cost);
    EXPECT_EQ(game("coin"), change);
    EXPECT_EQ(game("item1"), 2);
    EXPECT_FALSE(isGuided());

    // The first plus is the coin counter's, which offers a video for 1000 coins.
    play.tap(play.look().sprites("plus").front().at());
    play.run(600ms);
    play.tapSprite("yes");
    play.run(600ms);
    play.ad(AdEvent::reward);
    play.ad(AdEvent::closed);
    play.run(4100ms);
    EXPECT_TRUE(play.look().text(std::to_string(change + 1000)));

    const auto visitAgain = [&] {
        enterHub(play);
        return play.look().texts();
    };
    // Clears what came before, so that only the events of leaving are counted.
    play.takeEvents();
    play.tapSprite("home");
    EXPECT_EQ(play.take("resource").size(), 3);
    // The first visit is made without a restart, so both lists of texts come from the same way in.
    const support::Strings beforeRestart = visitAgain();

    play.start();
    EXPECT_EQ(visitAgain(), beforeRestart);
    // The purchase had cleared one mission of level 3, and that too must survive the restart.
    EXPECT_TRUE(play.look().text("CLEAR"));
    EXPECT_FALSE(isGuided());
}

} // namespace
