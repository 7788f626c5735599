/*
 * Hands the main game to the launcher and returns its exit status.
 */
#include "apps/Launcher.h"
#include "apps/game/Game.h"

int main(int argc, char** argv) {
    return apps::launch(argc, argv, "Freeze every mob at once, catch the fruit, sell it, level up.", apps::game());
}
