#pragma once

#include "shell/Services.h"
#include "support/Play.h"

/// The eight services, without any scene.
inline shell::Program servicesOnly() {
    return support::programOf(shell::initDataManager);
}
