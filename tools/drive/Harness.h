#pragma once

#include "drive/Device.h"
#include "drive/Look.h"
#include "drive/TemporaryFolder.h"
#include "platform/Events.h"
#include "shell/Program.h"

#include <memory>

namespace shell {
class Application;
} // namespace shell

namespace drive {

/// Something that left the game: a sound, an analytics event, an ad request, a line of the log.
struct Event {
    platform::Millis time;
    std::string type;
    platform::Value fields;

    std::string text(std::string_view field) const { return fields[field].text().value_or(""); }
};

/// Runs a real program without a window, on a virtual clock. It offers what a player could do, see and hear.
/// Only one can be started at a time.
class Harness : public platform::Owner {
public:
    /// Without a documents folder it uses a temporary one. Nothing runs until `start`.
    Harness(shell::Program program, DeviceTraits traits, backend::ResourceFolder& resources,
            std::optional<std::filesystem::path> documents = std::nullopt);
    ~Harness() override;

    /// Launches the program. One that is running is ended first, as by a kill; saved files and clocks go on.
    void start();
    /// Ends the program as a player does, and tries a change that could not be saved once more. Returns the line
    /// that says which file is still not saved, and why.
    std::optional<std::string> quit();

    /// Whole frames, until `time` has passed.
    void run(platform::Millis time, platform::Millis step = platform::framePeriod);
    /// Frames until `isDone` holds, for at most `limit`. Returns whether it came to hold.
    bool runUntil(const std::function<bool()>& isDone, platform::Millis limit = 60s);

    void touch(platform::TouchPhase phase, platform::Point point, int finger = 1);
    void down(platform::Point point, int finger = 1) { touch(platform::TouchPhase::began, point, finger); }
    void move(platform::Point point, int finger = 1) { touch(platform::TouchPhase::moved, point, finger); }
    void up(platform::Point point, int finger = 1) { touch(platform::TouchPhase::ended, point, finger); }
    void tap(platform::Point point, int finger = 1);
    void key(const std::string& name);
    void system();
    void ad(platform::AdEvent event);
    /// Sets the wall clock forward or back, leaving the game clock alone.
    void shiftWallClock(std::chrono::seconds shift) { wallShift += shift; }

    platform::Millis time() const { return elapsed; }
    std::string scene() const;
    Look look() const;
    backend::Bitmap screenshot() const;
    void shot(const std::filesystem::path& file) const;
    /// Those since the last call.
    std::vector<Event> takeEvents() { return std::exchange(events, {}); }
    /// Escaped exceptions, and sounds and sprites that were missing, since the last call.
    std::vector<std::string> takeFaults() { return std::exchange(faults, {}); }

    const std::filesystem::path& documents() const { return documentsFolder; }

protected:
    shell::Application& application() const;

private:
    /// As by a kill: a change that could not be saved is lost.
    void drop();
    void record(const std::string& type, platform::Value::Record fields);

    shell::Program program;
    DeviceTraits traits;
    backend::ResourceFolder& resources;
    std::unique_ptr<TemporaryFolder> temporary;
    std::filesystem::path documentsFolder;
    platform::Millis elapsed{};
    std::chrono::seconds wallShift{};
    std::vector<Event> events;
    std::vector<std::string> faults;
    std::unique_ptr<Device> device;
    std::unique_ptr<shell::Application> running;
};

} // namespace drive
