#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioMixer;

// One group of a mixer; its path runs from the root group, "Master/SE".
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    float volume() const { return _volume; }
    void setVolume(float volume) { _volume = volume; }

private:
    std::string _name;
    std::string _path;
    float _volume = 1.0f;
};

class AudioMixer {
public:
    // A mixer with the root group "Master" and the given groups below it.
    explicit AudioMixer(std::string name = "Mixer", const std::vector<std::string>& groups = {});
    // The mixer the sound data routes to: "Master" with "BGM", "SE" and "Voice".
    static std::shared_ptr<AudioMixer> CreateDefault();

    const std::string& name() const { return _name; }
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name);
    // Groups whose name or full path equals `path`, or whose path ends in "/" + `path`.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& path) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return _groups; }

private:
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace Platform
