#pragma once

#include "platform/Owner.h"

namespace Homes {

class UIManager;

/// Puts the consent question through the system's tracking prompt, once. It draws nothing itself.
class AttBoard : public platform::Owner {
public:
    explicit AttBoard(UIManager& engine);
};

} // namespace Homes
