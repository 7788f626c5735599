#pragma once

#include "platform/Animator.h"
#include "platform/Director.h"
#include "platform/DisplayTree.h"
#include "platform/DrawList.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TouchRouter.h"

#include <functional>
#include <vector>

namespace platform {

/// The platform's side of the running application, of which a process has one at a time. A window or a
/// driver feeds it events and frames, and draws its list. The game reaches it through `Platform.h`.
class Runtime : public Owner {
public:
    explicit Runtime(const Host& host);
    ~Runtime() override;

    // Each event is handled whole, with the scene changes that it asks for, before the call returns. What it
    // saves is one unit on disk, so a player's action is kept whole or not at all. Only a `ResourceError` comes out.

    void frame(Millis elapsed);
    void touch(const Touch& touch);
    void cancelTouches();
    void key(const Key& key);
    void systemEvent();
    /// Runs any other code as an event.
    void dispatch(const std::function<void()>& handler);

    /// Runs a handler as an event at the start of the next frame.
    void post(const Owner& owner, std::function<void()> handler);
    /// Runs a handler; an exception from it is logged and passed to the error listeners.
    void guard(const std::function<void()>& handler);

    void fillDrawList(DrawList& list) const { flatten(displayTree.root(), clock, list); }

    const Host& host() const { return outside; }
    Millis now() const { return clock; }
    Random& random() { return generator; }
    DisplayTree& tree() { return displayTree; }
    Animator& animator() { return animations; }
    TouchRouter& touches() { return router; }
    Director& director() { return scenes; }
    Events& events() { return listeners; }

private:
    template <class... Args> void emit(const Listeners<Args...>& to, std::type_identity_t<Args>... args);
    void report(const std::string& message);

    Host outside;
    Millis clock{};
    Random generator;
    DisplayTree displayTree;
    Animator animations;
    TouchRouter router;
    Events listeners;
    std::vector<Callback<void()>> posted;
    Director scenes;
};

/// The one that is running.
Runtime& runtime();

} // namespace platform
