/*
 * Runs a program on a clock that moves only with its frames. `start` builds a device and an
 * application on top of it, `run` advances the clock and the application together, and `record`
 * collects what the device and the application report until it is taken. Input and screenshots go
 * through `application()`, which throws before the first start and after `quit`.
 */
#include "drive/Harness.h"

#include "backend/Screenshot.h"
#include "shell/Application.h"

#include <cstdlib>
#include <unistd.h>

namespace drive {

using namespace platform;

namespace {

// Fixed, so that the wall clock follows from the elapsed time and the shifts alone.
constexpr std::chrono::seconds firstWallClock{1'800'000'000};

/// In memory where that is to be had, unless the caller chose the folder for temporary files: a long run replaces
/// thousands of files, and a disk makes it wait for each.
std::filesystem::path quickFolder() {
    constexpr const char* memory = "/dev/shm";
    const bool isChosen = std::getenv("TMPDIR") != nullptr;
    return !isChosen && ::access(memory, W_OK) == 0 ? memory : std::filesystem::temp_directory_path();
}

} // namespace

Harness::Harness(shell::Program program, DeviceTraits traits, backend::ResourceFolder& resources,
                 std::optional<std::filesystem::path> documents)
    : program(std::move(program)), traits(std::move(traits)), resources(resources),
      temporary(documents ? nullptr : std::make_unique<TemporaryFolder>(quickFolder())),
      documentsFolder(documents ? *documents : temporary->path()) {}

// Defined here because the header only declares `shell::Application`, and its unique_ptr needs the
// complete type to delete it.
Harness::~Harness() = default;

void Harness::start() {
    // The old device holds the lock on the documents folder, so it must be gone before a new one
    // is built.
    drop();
    device = std::make_unique<Device>(
        traits, resources, documentsFolder, temporary ? backend::Durability::cached : backend::Durability::synced,
        [this] {
            // Sixty frames may add up to slightly less than 1,000 ms, which floor alone would turn
            // into 0 seconds.
            return firstWallClock + wallShift + std::chrono::floor<std::chrono::seconds>(elapsed + timeTolerance);
        },
        [this](const std::string& type, Value::Record fields) { record(type, std::move(fields)); });
    // The next launch draws other numbers, as one seeded from the clock would.
    ++traits.seed;

    running = std::make_unique<shell::Application>(device->host(), program);
    // Added before the launch, so that an exception during the launch is recorded too.
    running->events().error.add(*this, [this](const std::string& message) {
        record("exception", {{"message", message}});
    });
    running->launch();
}

std::optional<std::string> Harness::quit() {
    running.reset();
    std::optional<std::string> lost = device ? device->finalSave() : std::nullopt;
    drop();
    return lost;
}

// The application goes first, since its host refers to the device.
void Harness::drop() {
    running.reset();
    device.reset();
}

void Harness::run(Millis time, Millis step) {
    // Rounds up to whole frames: 40 ms at 60 frames a second takes 3 frames and moves the clock by
    // 50 ms. The tolerance prevents an extra frame when rounding leaves the sum just short.
    for (Millis passed{}; passed + timeTolerance < time; passed += step) {
        elapsed += step;
        application().frame(step);
    }
}

bool Harness::runUntil(const std::function<bool()>& isDone, Millis limit) {
    // The condition is tested before the first frame and again before giving up, so one that
    // already holds costs no frame.
    for (const Millis end = elapsed + limit; !isDone(); run(framePeriod)) {
        if (elapsed + timeTolerance >= end) {
            return false;
        }
    }
    return true;
}

void Harness::touch(TouchPhase phase, Point point, int finger) {
    application().touch({phase, point, finger});
}

void Harness::tap(Point point, int finger) {
    down(point, finger);
    up(point, finger);
}

void Harness::key(const std::string& name) {
    application().key({name, KeyPhase::down});
    application().key({name, KeyPhase::up});
}

void Harness::system() {
    application().systemEvent();
}

void Harness::ad(AdEvent event) {
    // `application()` throws when nothing is running, so the device exists by the time it is used.
    application().dispatch([&] { device->report(event); });
}

std::string Harness::scene() const {
    return application().director().currentName();
}

Look Harness::look() const {
    return Look::at(application());
}

backend::Bitmap Harness::screenshot() const {
    DrawList list;
    application().fillDrawList(list);
    return backend::takeScreenshot(list, application().host().screen, traits.size, resources);
}

void Harness::shot(const std::filesystem::path& file) const {
    backend::savePng(screenshot(), file);
}

shell::Application& Harness::application() const {
    if (!running) {
        throw std::logic_error("the program has not been started");
    }
    return *running;
}

void Harness::record(const std::string& type, Value::Record fields) {
    // Faults are copied out of the event, so taking the events does not lose them.
    const Event& event = events.emplace_back(Event{elapsed, type, std::move(fields)});
    if (type == "exception") {
        faults.push_back(event.text("message"));
    } else if (type == "log" && event.text("text").starts_with('@')) {
        faults.push_back(event.text("text"));
    }
}

} // namespace drive
