#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/story/StoryConstants.h"
#include "model/units/UnitConstants.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2 {

// One speaker's 3D model as the story drives it.
class StoryModel {
public:
    virtual ~StoryModel() = default;
    // The model's root object; null once it has gone.
    virtual std::shared_ptr<Platform::SceneObject> object() const = 0;
    virtual void PlayAnimation(Common::UnitConstants::AnimState state) = 0;
    virtual void SetFacial(Common::UnitConstants::Facial facial) = 0;
    virtual void ChangeQuality(int bonesPerVertex) = 0;
    virtual void ColliderEnabled(bool enabled) = 0;
};

// Makes the speakers' models. The characters' side installs it at start-up; without it the
// story shows no models.
class StoryModels {
public:
    using Arrived = std::function<void(std::shared_ptr<StoryModel>)>;
    virtual ~StoryModels() = default;
    // Loads the model of a unit, an NPC or an enemy by its asset name and hands it over
    // once, later; null when it could not be made.
    virtual void Create(Common::StoryConstants::SpeakerKind kind, const std::string& assetName, Arrived arrived) = 0;

    static void Install(std::shared_ptr<StoryModels> models);
    static std::shared_ptr<StoryModels> Installed();
};

}  // namespace Quillmere::Voranth2
