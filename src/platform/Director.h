#pragma once

#include "platform/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Keeps the scenes and takes them through their phases.
class Director : public Owner {
public:
    struct Change {
        std::string name;
        Effect effect;
        Millis time;
    };

    /// `views` is the layer that holds every scene's view.
    explicit Director(Group views) : views(views) {}

    void add(const std::string& name, std::unique_ptr<Scene> scene);
    /// Destroys every scene.
    void clear();

    /// Throws `std::out_of_range` for a name that was not added.
    void request(Change change);
    /// Carries out what has been requested. The runtime calls it between events.
    void runRequests();

    /// The scene that last got show "will".
    const std::string& currentName() const { return shownName; }

private:
    struct Entry {
        std::unique_ptr<Scene> scene;
        Group view;
    };

    void begin(const Change& change);
    void enter(const std::string& name, Millis time, Entry* blendedOut);
    static void finishHiding(Entry& entry);
    void fade(Group view, double alpha, Millis time, std::function<void()> then);

    Group views;
    std::map<std::string, Entry> entries;
    std::optional<Change> requested;
    std::string shownName;
    bool isChanging = false;
};

} // namespace platform
