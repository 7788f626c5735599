#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// The base of everything that hands callbacks to the platform. When it dies, its callbacks go with it.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    std::weak_ptr<const Owner*> life() const { return self; }

private:
    std::shared_ptr<const Owner*> self = std::make_shared<const Owner*>(this);
};

template <class Signature> class Callback;

/// A function that runs only while its owner lives.
template <class Result, class... Args> class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function) : life(owner.life()), function(std::move(function)) {}

    explicit operator bool() const { return !life.expired(); }

    bool belongsTo(const Owner& owner) const {
        const auto alive = life.lock();
        return alive && *alive == &owner;
    }

    /// Does nothing, and gives a default result, once the owner has died.
    Result operator()(Args... args) const { return *this ? function(args...) : Result(); }

private:
    std::weak_ptr<const Owner*> life;
    Function function;
};

} // namespace platform
