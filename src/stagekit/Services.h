#pragma once

#include "shell/Services.h"
#include "stagekit/Commons/Screen.h"
#include "stagekit/Data/AdsManager0.h"
#include "stagekit/Data/StageRecord.h"
#include "stagekit/Data/StageTables.h"

#include <functional>

// The stage design's own services, each looked up at its point of use. Of the shell's it also has `meta()`,
// `sprites()`, `sounds()`, `analytics()`, `profile()` and `script()`.
namespace stagekit {

Data::StageTables& tables();
Data::StageRecord& record();
Data::AdsManager0& adsManager();

/// What the screens and the arena bring to the start.
struct ScreenNeeds {
    std::function<void()> addSheets;
    /// Those that they look up only as they show them.
    std::vector<std::string> texts;
};

/// Makes and registers the services and then the widgets, with their sheets and all of the design's sounds.
/// Every resource is checked before the player's file is first written.
void initDataManager(const ScreenNeeds& screens = {});

} // namespace stagekit
