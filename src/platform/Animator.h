#pragma once

#include "platform/DisplayTree.h"
#include "platform/Easing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The state of one animation. The game sets it up through an `Animation` handle.
struct Tween {
    struct Track {
        Property property;
        double to;
        double from = 0;
    };

    enum class State { waiting, running, over };
    enum class Ending { stay, hide, remove };

    AnimationId id = 0;
    State state = State::waiting;
    std::optional<NodeId> target; ///< None for a plain timer.
    Millis created{};
    Millis delay{};
    Millis time{};
    Easing easing = ease::linear;
    bool isSwinging = false;
    std::vector<Track> tracks;
    std::string tag;
    Ending ending = Ending::stay;
    Callback<void()> onStart;
    Callback<void()> onComplete;

    Millis startsAt() const { return created + delay; }
    Millis endsAt() const { return startsAt() + time; }
};

/// Runs every animation against the game clock.
class Animator {
public:
    /// Runs a callback so that an exception from it does not stop the others.
    using Guard = std::function<void(const Callback<void()>&)>;

    Animator(DisplayTree& tree, Guard guard) : tree(tree), guard(std::move(guard)) {}

    AnimationId add(std::optional<NodeId> target, Millis now);
    /// Null once the animation is over.
    Tween* find(AnimationId id) const;

    void cancelTag(std::string_view tag);
    void cancelTarget(NodeId target);

    /// Starts and completes what is due, in the order of the due times, then moves the rest to `now`.
    /// What a callback adds waits for the next frame.
    void advance(Millis now);

    std::size_t size() const;

private:
    bool isAlive(const Tween& tween) const;
    Node* targetOf(const Tween& tween) const;
    void runDueMoments(Millis now);
    void start(Tween& tween);
    void complete(Tween& tween);
    void apply(const Tween& tween, double share) const;
    void moveTo(const Tween& tween, Millis moment) const;

    DisplayTree& tree;
    Guard guard;
    std::vector<std::unique_ptr<Tween>> tweens; ///< By id. Those that are over leave at the end of `advance`.
    AnimationId lastId = 0;
};

} // namespace platform
