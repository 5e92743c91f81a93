/*
 * Maps layer numbers to names through one process-wide array, seeded with the built-in names on
 * first use. Look-ups, renames and Reset all work on that same array through Names().
 */
#include "platform/scene/LayerMask.h"

namespace Platform {

namespace {
std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static auto names = BuiltIn();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match layer 3 of
    // the built-in set.
    if (name.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[layer] = std::move(name);
}

void LayerMask::Reset() { Names() = BuiltIn(); }

}  // namespace Platform
