/*
 * Hands the stage design to the launcher and returns its exit status.
 */
#include "apps/Launcher.h"
#include "apps/stages/Stages.h"

int main(int argc, char** argv) {
    return apps::launch(argc, argv, "Quorvane's stage design: thirteen stages, a broom and a costume shop.",
                        apps::stages());
}
