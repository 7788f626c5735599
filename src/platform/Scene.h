#pragma once

#include "platform/Display.h"
#include "platform/Time.h"

#include <string>

namespace platform {

enum class Phase { will, did };

/// One screen. It is made on its first entry and kept until the application ends.
class Scene : public Owner {
public:
    /// `view` is the scene's own layer, which is hidden while another scene shows.
    virtual void create(Group view) = 0;
    virtual void show(Phase phase) = 0;
    virtual void hide(Phase phase) = 0;
};

enum class Effect { none, fade, crossFade };

/// The change starts once the running event has returned and any earlier change is over.
/// Of several that are waiting, the last counts.
void gotoScene(std::string name, Effect effect = Effect::none, Millis time = {});

} // namespace platform
