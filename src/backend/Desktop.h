#pragma once

#include "backend/AnalyticsFile.h"
#include "backend/DesktopSystem.h"
#include "backend/JsonStore.h"
#include "backend/Mixer.h"
#include "backend/StandInAds.h"
#include "backend/Window.h"

namespace backend {

/// Everything that a program needs to run in a window.
class Desktop {
public:
    /// `folderName` names the program's own folders among the user's data and state.
    Desktop(const std::string& title, const std::string& folderName, const WindowOptions& options)
        : documents(options.documents.value_or(dataFolder(folderName))), lock(documents),
          resources(installedResources()), window(title, options, resources), mixer(resources, log),
          store(lock.folder(), log), analytics(stateFolder(folderName) / "analytics.jsonl", system) {}

    /// Seeded from the wall clock.
    platform::Host host() {
        const auto seed = static_cast<std::uint64_t>(system.wallClock().count());
        return {window.screen(), seed, log, system, resources, mixer, store, ads, analytics};
    }

    void run(platform::Runtime& runtime) { window.run(runtime); }
    /// Once the application is gone: see `JsonStore::finalSave`.
    std::optional<std::string> finalSave() { return store.finalSave(); }

private:
    ConsoleLog log;
    DesktopSystem system;
    std::filesystem::path documents;
    FolderLock lock; ///< Taken before anything is read, and so before the store finishes an interrupted save; the
                     ///< store uses the very handle that is locked.
    ResourceFolder resources;
    Window window;
    Mixer mixer;
    JsonStore store;
    StandInAds ads;
    AnalyticsFile analytics;
};

} // namespace backend
