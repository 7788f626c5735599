/*
 * Keeps the services in one vector in the order they were added, and finds them by a linear search
 * over their keys. That order also decides their destruction.
 */
#include "shell/ServiceRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

// A vector does not promise the order in which it destroys its elements, so they are popped from
// the back. A service being destroyed can still use those registered before it.
ServiceRegistry::~ServiceRegistry() {
    while (!entries.empty()) {
        entries.pop_back();
    }
}

std::vector<std::string> ServiceRegistry::keys() const {
    std::vector<std::string> all(entries.size());
    std::ranges::transform(entries, all.begin(), &Entry::key);
    return all;
}

// The check comes before the insertion, so a taken key leaves the registry unchanged, and the
// refused service is destroyed with the exception.
void ServiceRegistry::insert(std::string_view key, std::unique_ptr<platform::Owner> service) {
    if (std::ranges::find(entries, key, &Entry::key) != entries.end()) {
        throw std::logic_error("a service is already registered as " + std::string(key));
    }
    entries.push_back({std::string(key), std::move(service)});
}

// The reference stays valid when the vector grows, because entries own their services by pointer.
platform::Owner& ServiceRegistry::at(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end()) {
        throw std::logic_error("no service is registered as " + std::string(key));
    }
    return *found->service;
}

} // namespace shell
