/*
 * Carries out scene changes one at a time. A request waits in a single slot, where a newer one
 * replaces it, until runRequests hands it to begin. That tells the shown scene to leave and either
 * blends both views or clears the old one first; enter then brings in the new view, and the end of
 * its fade allows the next change.
 */
#include "platform/Director.h"

#include "platform/Animation.h"
#include "platform/Runtime.h"

#include <stdexcept>

namespace platform {

void Director::add(const std::string& name, std::unique_ptr<Scene> scene) {
    entries[name].scene = std::move(scene);
}

void Director::clear() {
    entries.clear();
}

void Director::request(Change change) {
    if (!entries.contains(change.name)) {
        throw std::out_of_range("no scene is named " + change.name);
    }
    requested = std::move(change);
}

void Director::runRequests() {
    // A change without a fade finishes inside begin, so the loop can go straight on to a request
    // made by a scene's own callback. The slot is emptied first so that such a request is not
    // lost.
    while (requested && !isChanging) {
        isChanging = true;
        begin(*std::exchange(requested, std::nullopt));
    }
}

void Director::begin(const Change& change) {
    const Millis time = change.effect == Effect::none ? Millis::zero() : change.time;
    if (shownName.empty()) {
        enter(change.name, time, nullptr);
        return;
    }
    Entry& leaving = entries.at(shownName);
    runtime().guard([&] { leaving.scene->hide(Phase::will); });

    // A scene cannot blend into itself: it has to be gone before it comes again.
    if (change.effect == Effect::crossFade && change.name != shownName) {
        enter(change.name, time, &leaving);
        return;
    }
    const Millis timeOut = change.effect == Effect::fade ? time / 2 : Millis::zero();
    // The name is copied because the change is gone by the time the fade ends. The entry can be
    // held by reference, since a map does not move its entries.
    fade(leaving.view, 0, timeOut, [this, &leaving, name = change.name, timeIn = time - timeOut] {
        finishHiding(leaving);
        enter(name, timeIn, nullptr);
    });
}

void Director::enter(const std::string& name, Millis time, Entry* blendedOut) {
    Entry& entering = entries.at(name);
    // The view is only hidden on leaving, so create runs on the first visit and later visits reuse
    // the view.
    if (!entering.view.exists()) {
        entering.view = newGroup(views);
        runtime().guard([&] { entering.scene->create(entering.view); });
    }
    shownName = name;
    entering.view.setAlpha(0).toFront().show();
    runtime().guard([&] { entering.scene->show(Phase::will); });

    if (blendedOut) {
        // This fade is added before the other, so with equal end times the old scene finishes
        // hiding before the new one gets show "did".
        fade(blendedOut->view, 0, time, [blendedOut] { finishHiding(*blendedOut); });
    }
    fade(entering.view, 1, time, [this, &entering] {
        runtime().guard([&] { entering.scene->show(Phase::did); });
        isChanging = false;
    });
}

void Director::finishHiding(Entry& entry) {
    entry.view.hide();
    runtime().guard([&] { entry.scene->hide(Phase::did); });
}

void Director::fade(Group view, double alpha, Millis time, std::function<void()> then) {
    if (time > Millis::zero()) {
        animate(view).alphaTo(alpha).over(time).then(*this, std::move(then));
    } else {
        view.setAlpha(alpha);
        then();
    }
}

void gotoScene(std::string name, Effect effect, Millis time) {
    runtime().director().request({std::move(name), effect, time});
}

} // namespace platform
