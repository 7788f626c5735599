#pragma once

#include "stagekit/Commons/Button1.h"
#include "stagekit/Commons/Option.h"
#include "stagekit/Commons/Potion.h"
#include "stagekit/Commons/PotionBoard.h"
#include "stagekit/Commons/Score.h"
#include "stagekit/Commons/StageBadge.h"
#include "stagekit/Commons/StageCoin.h"
#include "stagekit/Commons/Timer.h"
#include "stagekit/Commons/Tutorial0.h"

// The widgets that the stage design's screens share. Each is made once and lies on the screen's top level,
// so it stays through a scene change until the next screen starts or hides it.
namespace stagekit {

Commons::Button1& leftButton();
Commons::Button1& rightButton();
Commons::Option& optionMenu();
Commons::Score& starBar();
Commons::Timer& countdown();
Commons::StageCoin& coinCounter();
Commons::StageBadge& levelBadge();
Commons::Potion& potionCounter();
Commons::PotionBoard& potionBoard();
Commons::Tutorial0& guide();

// The battle's use of them.
/// Starts every one with "game": the timer and the pause face show, and the others keep out of the way.
void startBattleWidgets(Commons::Screen& battle);
/// The timer and the pause face make way for the badge, the star bar and the coins, as they were before the battle.
void showResultWidgets();
/// For `hidePlay`, which comes before the next screen starts them.
void endBattleWidgets();

/// Makes and registers them, hidden. The services must be there.
void initWidgets();

} // namespace stagekit
