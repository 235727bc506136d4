// Ownership of what SDL hands out.
#pragma once

#include <memory>

namespace tenon {

template <auto release>
struct SdlRelease {
  void operator()(auto* handle) const { release(handle); }
};

template <typename T, auto release>
using SdlOwner = std::unique_ptr<T, SdlRelease<release>>;

}  // namespace tenon
