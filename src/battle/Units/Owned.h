#pragma once

namespace Units {

/// A handle that takes its display object off the screen when it goes.
template <class Handle> class Owned : public Handle {
public:
    explicit Owned(Handle object) : Handle(object) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { this->remove(); }
};

} // namespace Units
