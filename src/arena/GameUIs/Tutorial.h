#pragma once

#include "platform/Platform.h"
#include "stagekit/Commons/Screen.h"

namespace GameUIs {

/// Six pages on drag steering, each typed out and then turned by a tap. After the last it records that it has
/// been seen and sets the battle to "doing".
class Tutorial : public platform::Owner {
public:
    /// Starts the first page.
    explicit Tutorial(Commons::Screen& battle);
    ~Tutorial() override;

    /// For every touch while the battle is in "tutorial".
    bool touchListener(const platform::Touch& touch);

    /// The texts of its pages.
    static std::vector<std::string> textKeys();

private:
    void setStatus(int page);
    void complete();

    Commons::Screen& engine;
    platform::Group images;
    platform::Text text;
    std::string script;
    int status = 0; ///< The page, from 1.
    bool isComplete = false;
};

} // namespace GameUIs
