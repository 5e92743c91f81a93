#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform {

// A sequenced show: its length and the named streams (tracks) whose output a director
// binds to objects of the scene.
class PlayableAsset : public Asset {
public:
    struct Output {
        std::string streamName;
        std::string kind;  // what it drives: "Animation", "Activation", "Audio", "Camera"...
    };
    double duration = 0.0;
    std::vector<Output> outputs;

    const Output* FindOutput(const std::string& streamName) const {
        for (const auto& o : outputs)
            if (o.streamName == streamName) return &o;
        return nullptr;
    }
};

}  // namespace Platform
