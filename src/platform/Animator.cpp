/*
 * Keeps the tweens and moves them on once per advance. First the starts and ends that are due run
 * in time order, with their callbacks; then one pass drops the tweens that are over and moves
 * those still running. Each started tween signs itself in as driver of its properties on the node,
 * and apply writes a property only for its current driver.
 */
#include "platform/Animator.h"

#include <algorithm>

namespace platform {

namespace {

struct Moment {
    Millis due;
    Tween* tween;
    bool isEnd;
};

} // namespace

AnimationId Animator::add(std::optional<NodeId> target, Millis now) {
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
    tween.target = target;
    tween.created = now;
    // Ids only grow and tweens are only appended, so the list stays sorted by id, as the binary
    // search in find requires.
    return tween.id = ++lastId;
}

Tween* Animator::find(AnimationId id) const {
    const auto found = std::ranges::lower_bound(tweens, id, {}, [](const auto& tween) { return tween->id; });
    return found != tweens.end() && (*found)->id == id && isAlive(**found) ? found->get() : nullptr;
}

void Animator::cancelTag(std::string_view tag) {
    for (const auto& tween : tweens) {
        // Untagged tweens have an empty tag, so cancelling an empty tag must not match them all.
        if (!tag.empty() && tween->tag == tag) {
            tween->state = Tween::State::over;
        }
    }
}

void Animator::cancelTarget(NodeId target) {
    for (const auto& tween : tweens) {
        if (tween->target == target) {
            tween->state = Tween::State::over;
        }
    }
}

void Animator::advance(Millis now) {
    runDueMoments(now);
    // One pass over the tweens and their objects, which for a large swarm do not stay in the cache between two.
    std::erase_if(tweens, [&](const auto& tween) {
        if (!isAlive(*tween)) {
            return true;
        }
        if (tween->state == Tween::State::running) {
            moveTo(*tween, now);
        }
        return false;
    });
}

std::size_t Animator::size() const {
    return std::ranges::count_if(tweens, [this](const auto& tween) { return isAlive(*tween); });
}

bool Animator::isAlive(const Tween& tween) const {
    // A tween whose target has left the tree counts as over, so it goes without running its
    // completion.
    return tween.state != Tween::State::over && (!tween.target || targetOf(tween));
}

Node* Animator::targetOf(const Tween& tween) const {
    return tween.target ? tree.find(*tween.target) : nullptr;
}

// Moments are collected before any callback runs, so tweens added meanwhile wait. The raw pointers
// hold because the list owns each tween separately and erases none until this returns.
void Animator::runDueMoments(Millis now) {
    const Millis limit = now + timeTolerance;
    std::vector<Moment> moments;
    for (const auto& tween : tweens) {
        if (tween->state == Tween::State::waiting && tween->startsAt() <= limit) {
            moments.push_back({tween->startsAt(), tween.get(), false});
        }
        if (!tween->isSwinging && tween->endsAt() <= limit) {
            moments.push_back({tween->endsAt(), tween.get(), true});
        }
    }
    // After a long frame, a tween due to end at 100 ms completes before another starts at 200 ms,
    // which then reads the final values. The sort is stable, so a tween of zero time still starts
    // before it ends.
    std::ranges::stable_sort(moments, {}, &Moment::due);

    for (const Moment& moment : moments) {
        if (isAlive(*moment.tween)) {
            moment.isEnd ? complete(*moment.tween) : start(*moment.tween);
        }
    }
}

void Animator::start(Tween& tween) {
    tween.state = Tween::State::running;
    // The callback runs before the start values are read, so it can still place the object. It may
    // also cancel the tween or remove the object, hence the second check.
    guard(tween.onStart);
    if (Node* node = isAlive(tween) ? targetOf(tween) : nullptr) {
        for (Tween::Track& track : tween.tracks) {
            track.from = (*node)[track.property];
            node->driver(track.property) = tween.id;
        }
    }
}

void Animator::complete(Tween& tween) {
    apply(tween, 1);
    tween.state = Tween::State::over;
    if (Node* node = targetOf(tween); node && tween.ending == Tween::Ending::hide) {
        node->isVisible = false;
    } else if (node && tween.ending == Tween::Ending::remove) {
        tree.remove(*node);
    }
    guard(tween.onComplete);
}

void Animator::apply(const Tween& tween, double share) const {
    Node* node = targetOf(tween);
    if (!node) {
        return;
    }
    for (const Tween::Track& track : tween.tracks) {
        if (node->driver(track.property) == tween.id) {
            (*node)[track.property] = share == 1 ? track.to : track.from + (track.to - track.from) * share;
        }
    }
}

void Animator::moveTo(const Tween& tween, Millis moment) const {
    if (tween.tracks.empty() || tween.time <= Millis::zero()) {
        return;
    }
    // The tolerance can start a tween slightly early, so negative progress is cut to 0. For a
    // swing, 0.25 passes give 0.5, 0.5 give 1, and 0.75 give 0.5 again.
    const double passes = std::max(0.0, (moment - tween.startsAt()) / tween.time);
    const double thereAndBack = 1 - std::abs(1 - 2 * (passes - std::floor(passes)));
    apply(tween, tween.easing(tween.isSwinging ? thereAndBack : passes));
}

} // namespace platform
