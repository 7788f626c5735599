#pragma once

namespace Homes {

/// The game's own flow never enters `rate` or `option`.
enum class Status { none, consent, doing, change, rate, option };

} // namespace Homes
