/*
 * Builds a two-level group tree stored as a flat list, with the root first, and looks groups up by
 * comparing names and path endings.
 */
#include "platform/audio/AudioMixer.h"

namespace Platform {

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groups) : _name(std::move(name)) {
    // Added directly, since AddGroup would give the root the path "Master/Master".
    _groups.push_back(std::make_shared<AudioMixerGroup>("Master", "Master"));
    for (const auto& group : groups) AddGroup(group);
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    return std::make_shared<AudioMixer>("Mixer", std::vector<std::string>{"BGM", "SE", "Voice"});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name) {
    // Names are not checked for duplicates; a lookup returns both groups.
    auto group = std::make_shared<AudioMixerGroup>(name, "Master/" + name);
    _groups.push_back(group);
    return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& path) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    if (path.empty()) return found;
    // The leading slash limits matches to whole path segments: "SE" finds "Master/SE" but not
    // "Master/BSE".
    const std::string suffix = "/" + path;
    for (const auto& group : _groups) {
        const auto& p = group->path();
        bool endsWith = p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (group->name() == path || p == path || endsWith) found.push_back(group);
    }
    return found;
}

}  // namespace Platform
