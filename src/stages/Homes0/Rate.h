#pragma once

#include "platform/Platform.h"
#include "shell/Data/Rate.h"
#include "stagekit/Commons/Screen.h"

#include <optional>

namespace Homes0 {

/// The prompt that asks for a rating in the store, once enough battles have been played.
class Rate : public platform::Owner {
public:
    explicit Rate(Commons::Screen& engine) : engine(engine) {}

    /// Opens the prompt if it is due. The screen gets "doing" when it has been answered, or at once.
    void checkRate();

private:
    using Choice = Data::Rate::Choice;

    void showPrompt();
    bool touchListener(const platform::Touch& touch);
    void pressButton(std::optional<Choice> choice);

    Commons::Screen& engine;
    platform::Group images; ///< Only there while the prompt is open.
    std::optional<Choice> selected;
    bool isCompleted = false; ///< Input is open.
};

} // namespace Homes0
