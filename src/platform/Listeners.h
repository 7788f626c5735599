#pragma once

#include "platform/Owner.h"

#include <algorithm>
#include <vector>

namespace platform {

/// The listeners of one kind of event, at most one for each owner.
template <class... Args> class Listeners {
public:
    using Listener = Callback<void(Args...)>;

    /// Adds nothing when the owner already listens.
    void add(const Owner& owner, typename Listener::Function function) {
        std::erase_if(entries, [](const auto& entry) { return !*entry; });
        if (std::ranges::none_of(entries, [&](const auto& entry) { return entry->belongsTo(owner); })) {
            entries.push_back(std::make_shared<Listener>(owner, std::move(function)));
        }
    }

    void remove(const Owner& owner) {
        std::erase_if(entries, [&](const auto& entry) { return entry->belongsTo(owner); });
    }

    /// Hands `call` each listener that was there at the start and has not been removed since.
    template <class Call> void forEach(Call call) const {
        const std::vector<std::weak_ptr<Listener>> snapshot(entries.begin(), entries.end());
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) {
                call(*listener);
            }
        }
    }

private:
    std::vector<std::shared_ptr<Listener>> entries;
};

} // namespace platform
