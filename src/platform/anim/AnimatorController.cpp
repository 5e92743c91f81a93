/*
 * Builds the layer and state table of an animator controller, lists its clips and hashes names.
 * AddState goes through Layer, so naming an unknown layer creates it.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace Platform {

AnimatorLayerSpec& AnimatorController::Layer(const std::string& layer) {
    for (auto& l : layers)
        if (l.name == layer) return l;
    // Only the layer that opens the table starts with weight 1. Growing the vector can move the
    // layers, so earlier references may dangle.
    layers.push_back({layer, layers.empty() ? 1.0f : 0.0f, {}, {}});
    return layers.back();
}

AnimatorStateSpec& AnimatorController::AddState(const std::string& layer, const std::string& state, float length,
                                                bool loop) {
    auto& l = Layer(layer);
    auto& added = l.states.emplace_back();
    added.name = state;
    added.length = length;
    added.loop = loop;
    return added;
}

std::vector<AnimationClip> AnimatorController::animationClips() const {
    std::vector<AnimationClip> clips;
    for (const auto& l : layers)
        for (const auto& s : l.states) {
            AnimationClip clip{s.clip.empty() ? s.name : s.clip, s.length};
            // Clips match on name and length together, so one name with two lengths gives two
            // entries.
            if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
        }
    return clips;
}

int StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and builds.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace Platform
