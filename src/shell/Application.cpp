/*
 * Starts the program on the platform's runtime, and lets the rest of the shell reach the running
 * application's scenes, settings and services through free functions.
 */
#include "shell/Application.h"

namespace shell {

namespace {

Application& application() {
    // A cast to a reference throws `std::bad_cast` if the runtime is of another type, rather than
    // giving null.
    return dynamic_cast<Application&>(platform::runtime());
}

} // namespace

Application::Application(const platform::Host& host, Program program) : Runtime(host), program(std::move(program)) {}

Application::~Application() {
    // The scenes' managers may use the services to their end.
    director().clear();
}

void Application::launch() {
    platform::System& system = host().system;
    system.hideStatusBar();
    if (system.platformName() == "android") {
        system.setImmersiveSticky();
        events().system.add(*this, [&system] { system.setImmersiveSticky(); });
    }
    dispatch(program.start);
}

void addScene(const std::string& name, std::unique_ptr<platform::Scene> scene) {
    application().director().add(name, std::move(scene));
}

const Settings& settings() {
    return application().settings();
}

ServiceRegistry& registry() {
    return application().registry();
}

} // namespace shell
