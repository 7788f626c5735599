#pragma once

#include "drive/Harness.h"

#include <string>

namespace drive {

/// Carries out one line of the driver's language, and returns its reply: one line of JSON.
/// docs/driver.md describes both.
std::string execute(Harness& harness, const std::string& line);

} // namespace drive
