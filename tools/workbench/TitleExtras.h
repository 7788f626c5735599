#pragma once

namespace workbench {

/// The game from its title on, with all of the title's pieces that the game itself leaves switched off.
void startTitleExtras();

} // namespace workbench
