#pragma once

#include <array>
#include <string>

namespace Platform {

// The project's object layers by number (0 to 31); unnamed numbers are free.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name that is not a defined layer.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Names a layer of the project; out-of-range numbers are ignored.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in layers only.
    static void Reset();
};

}  // namespace Platform
