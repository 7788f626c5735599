#pragma once

#include "platform/Runtime.h"
#include "shell/Program.h"
#include "shell/ServiceRegistry.h"

namespace shell {

/// The running application: the platform's runtime with a program's settings and services. It is the one
/// process-wide thing, and a new one starts clean.
class Application final : public platform::Runtime {
public:
    Application(const platform::Host& host, Program program);
    ~Application() override;

    /// Takes over the screen and starts the program.
    void launch();

    const Settings& settings() const { return program.settings; }
    ServiceRegistry& registry() { return services; }

private:
    Program program;
    ServiceRegistry services;
};

} // namespace shell
