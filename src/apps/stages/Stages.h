#pragma once

#include "shell/Program.h"

namespace apps {

/// The stage design, from its logo on.
shell::Program stages();

} // namespace apps
