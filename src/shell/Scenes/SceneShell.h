#pragma once

#include "shell/SceneManager.h"

#include <functional>
#include <memory>

namespace Scenes {

/// A scene that holds no logic: it makes one `SceneManager` and passes it the phases and events.
class SceneShell final : public platform::Scene {
public:
    /// Given the scene's view, in which it makes the layers that the manager needs.
    using MakeManager = std::function<std::unique_ptr<shell::SceneManager>(platform::Group view)>;

    /// With `reported`, unhandled errors go to analytics from the scene's first entry on.
    enum class Errors { ignored, reported };

    explicit SceneShell(MakeManager makeManager, Errors errors = Errors::ignored)
        : makeManager(std::move(makeManager)), errors(errors) {}

    void create(platform::Group view) override;
    void show(platform::Phase phase) override;
    void hide(platform::Phase phase) override;

private:
    /// Throws when its creation failed.
    shell::SceneManager& manager() const;

    MakeManager makeManager;
    Errors errors;
    std::unique_ptr<shell::SceneManager> made;
};

} // namespace Scenes
