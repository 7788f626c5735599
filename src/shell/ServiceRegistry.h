#pragma once

#include "platform/Owner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// The shared services by key. Keys are never replaced or removed, and a service may use those that were
/// added before it while it is being made.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;
    /// Destroys the services from the last to the first.
    ~ServiceRegistry();

    /// Makes a service and registers it under `Service::key`. Throws `std::logic_error` when the key is taken.
    template <class Service, class... Args> Service& add(Args&&... args) {
        return add(std::make_unique<Service>(std::forward<Args>(args)...));
    }

    /// Registers a service that was made earlier, for one that must be made before those it may use.
    template <class Service> Service& add(std::unique_ptr<Service> service) {
        Service& added = *service;
        insert(Service::key, std::move(service));
        return added;
    }

    /// Throws when the key is free or holds a service of another type.
    template <class Service> Service& get() const { return dynamic_cast<Service&>(at(Service::key)); }

    /// In the order of registration.
    std::vector<std::string> keys() const;

private:
    struct Entry {
        std::string key;
        std::unique_ptr<platform::Owner> service;
    };

    void insert(std::string_view key, std::unique_ptr<platform::Owner> service);
    platform::Owner& at(std::string_view key) const;

    std::vector<Entry> entries;
};

/// The running application's.
ServiceRegistry& registry();

} // namespace shell
