#pragma once

#include <memory>

namespace baker {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

} // namespace baker
