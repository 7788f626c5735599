#pragma once

#include "shell/Services.h"
#include "stagekit/Commons/Screen.h"
#include "stagekit/Data/AdsManager0.h"
#include "stagekit/Data/StageRecord.h"
#include "stagekit/Data/StageTables.h"

// The stage design's own services, each looked up at its point of use. Of the shell's it also has `meta()`,
// `sprites()`, `sounds()`, `analytics()`, `profile()` and `script()`.
namespace stagekit {

Data::StageTables& tables();
Data::StageRecord& record();
Data::AdsManager0& adsManager();

/// Makes and registers the services and then the widgets, with their sheets and all of the design's sounds.
void initDataManager();

} // namespace stagekit
