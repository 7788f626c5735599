/*
 * Hides and shows the button again for each new stage, so that it appears afresh; enabling takes
 * the stage from getCurrentStage.
 */
#include "stagekit/Commons/SceneButton.h"

namespace Commons {

void SceneButton::setEnabled(bool isShown) {
    setButtonVisible(isShown);
    enabled = isShown;
    if (isShown) {
        setStage(getCurrentStage());
    }
}

void SceneButton::setStage(int number) {
    currentStage = number;
    setButtonVisible(false);
    setButtonVisible(true);
    platform::animate(image).over(200ms).tagged(tag);
}

} // namespace Commons
