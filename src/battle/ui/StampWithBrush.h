#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// A player's chat stamp over a brush stroke; a new stamp restarts the brush's animation.
class StampWithBrush : public Platform::Component {
public:
    static constexpr const char* AppearAnimation = "Stamp_appearance";

    std::shared_ptr<Platform::RawImage> stampImage;
    // The animator's last state and how often it started.
    std::string animation;
    int animationStarts = 0;
    // The stamp last shown.
    std::string shownStamp;

    static std::shared_ptr<StampWithBrush> Build(const std::string& name,
                                                 const std::shared_ptr<Platform::SceneObject>& parent);
    void Show(const std::string& stamp_name);

private:
    int _request = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
