#pragma once

#include "platform/device/DeviceFacts.h"

namespace Platform {

// The process-wide device facts: the build's values until configured otherwise
// (the executable from its settings, tests directly).
class Device {
public:
    static const DeviceFacts& Facts();
    static void Configure(DeviceFacts facts);
    // Changes some facts in place.
    static DeviceFacts& Mutable();
    // Back to the build's values.
    static void Reset();
    static DeviceFacts BuildDefaults();
};

}  // namespace Platform
