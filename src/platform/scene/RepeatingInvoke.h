#pragma once

#include <functional>

#include "platform/loop/Loop.h"

namespace Platform {

class Component;

// Calls `work` after `delay` seconds of scaled time and then every `rate` seconds, at most
// once a frame (a late call is not made up), during the frame's updates. It stops when the
// handle goes, or when the owner is destroyed or its object leaves the active hierarchy.
// A rate of 0 or less calls once.
[[nodiscard]] HookHandle InvokeRepeating(Component& owner, std::function<void()> work, float delay, float rate);

}  // namespace Platform
