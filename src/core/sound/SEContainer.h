#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sound/SEData.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

// Effects authored on one object, played by name on the effect channel.
class SEContainer : public Platform::Cloneable<SEContainer> {
public:
    SEContainer() = default;
    explicit SEContainer(std::vector<std::shared_ptr<SEData>> datum) : seDatum(std::move(datum)) {}

    // The first element whose clip carries `name`; a name that none carries is warned about.
    void Play(const std::string& name);
    void Play(const std::shared_ptr<SEData>& seData);
    // The first element whose clip carries `name`; null when none does.
    std::shared_ptr<SEData> Find(const std::string& name) const;
    const std::vector<std::shared_ptr<SEData>>& datum() const { return seDatum; }

private:
    std::vector<std::shared_ptr<SEData>> seDatum;
};

}  // namespace Quillmere::Core::Sound
