#pragma once

#include "backend/Files.h"
#include "shell/Services.h"
#include "support/Play.h"

/// The JSON files of a folder.
inline support::Files savedFiles(const std::filesystem::path& folder) {
    support::Files files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".json") {
            files[file.path().filename()] = backend::readWhole(file).value_or("unreadable");
        }
    }
    return files;
}

/// Every file of a folder, by name, with its bytes.
inline support::Files everything(const std::filesystem::path& folder) {
    support::Files files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        files[file.path().filename()] = backend::readWhole(file).value_or("");
    }
    return files;
}

/// From the logo over the consent board, if it shows, and any level-up, to a battle.
inline bool reachesABattle(drive::Harness& game) {
    for (int second = 0; second < 60 && game.scene() != "Scenes.Game"; ++second) {
        game.run(1s, 50ms);
        const std::optional<drive::Seen> refusal = game.look().sprite("no");
        // Play's corner is free ground on the title.
        game.tap(refusal ? refusal->at() : platform::Point{798, 550});
    }
    return game.scene() == "Scenes.Game" && game.takeFaults().empty();
}
