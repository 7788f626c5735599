/*
 * Turns frames, touches, keys and system events into calls of the game's handlers, and backs the
 * platform's free functions through one pointer to the live runtime. An event opens a store
 * change, runs its handlers under `guard` and then carries out the scene requests, so that saves
 * from both end up in the same unit. A frame moves the clock before anything else, then goes
 * through posted handlers, animations and frame listeners in that order.
 */
#include "platform/Runtime.h"

#include "platform/ResourceError.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <stdexcept>

namespace platform {

namespace {

Runtime* running = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

Runtime::Runtime(const Host& host)
    : outside(host), generator(host.seed), animations(displayTree,
                                                      [this](const Callback<void()>& callback) {
                                                          if (callback) {
                                                              guard(std::cref(callback));
                                                          }
                                                      }),
      router(displayTree), scenes(Group(displayTree.add(NodeKind::group, displayTree.stage()).id)) {
    // A throw here leaves `running` at the earlier runtime, since no destructor runs for an object
    // whose constructor failed.
    if (running) {
        throw std::logic_error("an application is already running");
    }
    running = this;
}

Runtime::~Runtime() {
    // The scenes go while `running` is still set, so code that runs as they end can still call
    // `now()` or `events()`.
    scenes.clear();
    running = nullptr;
}

// Each listener has a guard of its own, so an exception from one does not keep the event from the
// next. Scene requests wait until the last has returned.
template <class... Args> void Runtime::emit(const Listeners<Args...>& to, std::type_identity_t<Args>... args) {
    to.forEach([&](const auto& listener) { guard([&] { listener(args...); }); });
    scenes.runRequests();
}

void Runtime::frame(Millis elapsed) {
    const TableStore::Change change(outside.store);
    clock += elapsed;
    // The list is emptied before the loop, so a handler that posts again is put off to the next
    // frame instead of growing the list under the iteration.
    for (const auto& handler : std::exchange(posted, {})) {
        dispatch(std::cref(handler));
    }
    animations.advance(clock);
    scenes.runRequests();
    emit(listeners.frame);
}

void Runtime::touch(const Touch& touch) {
    // A listener may remove or hide any object, its own included, so each is looked up anew and run as a copy.
    const auto shown = [this](NodeId id) {
        const Node* node = displayTree.find(id);
        return node && node->isShown() ? node : nullptr;
    };
    const TableStore::Change change(outside.store);
    const TouchRouter::Route route = router.route(touch);
    // One guard spans the whole loop, so a listener that throws ends it just as one that returns
    // true does. Neither holds back the tap below.
    dispatch([&] {
        for (const NodeId id : route.touchTargets) {
            if (const Node* node = shown(id); node && Callback(node->touchListener)(touch)) {
                return;
            }
        }
    });
    // Looked up only after the touch listeners and their scene requests have run, so an object
    // that they removed or hid gets no tap.
    if (const Node* node = route.tapTarget ? shown(*route.tapTarget) : nullptr) {
        dispatch(Callback(node->tapListener));
    }
}

void Runtime::cancelTouches() {
    // The loop runs over a separate list, because `touch` takes each cancelled finger out of the
    // router.
    for (const Touch& cancellation : router.cancellations()) {
        touch(cancellation);
    }
}

void Runtime::key(const Key& key) {
    const TableStore::Change change(outside.store);
    emit(listeners.key, key);
}

void Runtime::systemEvent() {
    const TableStore::Change change(outside.store);
    emit(listeners.system);
}

void Runtime::dispatch(const std::function<void()>& handler) {
    // Within `frame` or `touch` this change merely nests, and the saves wait for the outer one to
    // end.
    const TableStore::Change change(outside.store);
    guard(handler);
    scenes.runRequests();
}

void Runtime::post(const Owner& owner, std::function<void()> handler) {
    posted.emplace_back(owner, std::move(handler));
}

void Runtime::guard(const std::function<void()>& handler) {
    try {
        // `ResourceError` is a `std::exception` too, so its handler has to come first, or it would
        // be reported and the program would go on.
        handler();
    } catch (const ResourceError&) {
        throw;
    } catch (const std::exception& error) {
        report(error.what());
    }
}

// Has a try block of its own instead of using `guard`, which would call back into here and never
// end with a listener that fails each time.
void Runtime::report(const std::string& message) {
    outside.log.write("unhandled error: " + message);
    listeners.error.forEach([&](const auto& listener) {
        try {
            listener(message);
        } catch (const std::exception& error) {
            outside.log.write(std::string("error while reporting an error: ") + error.what());
        }
    });
}

Runtime& runtime() {
    assert(running && "no application is running");
    return *running;
}

const Host& host() {
    return runtime().host();
}

Events& events() {
    return runtime().events();
}

Millis now() {
    return runtime().now();
}

int random(int lowest, int highest) {
    return runtime().random().between(lowest, highest);
}

double randomWhole(double lowest, double highest) {
    // Converting a double beyond the range of int is undefined, hence the clamp. Bounds of 1.2 and
    // 3.8 become a draw from 2 to 3.
    const auto toInt = [](double whole) { return static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX)); };
    return random(toInt(std::ceil(lowest)), toInt(std::floor(highest)));
}

Point randomPoint(const Box& box) {
    return {randomWhole(box.left(), box.right()), randomWhole(box.top(), box.bottom())};
}

void setMultitouch(bool isOn) {
    runtime().touches().setMultitouch(isOn);
}

} // namespace platform
