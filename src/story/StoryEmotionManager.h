#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/story/StoryConstants.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class SceneObject;
}  // namespace Platform

namespace Quillmere::Voranth2 {

// The emotion marks over the speakers: one mark per side, made from the side's template
// for the kind, played for four seconds, then hidden until the next clearing.
class StoryEmotionManager : public Platform::Component {
public:
    using EmotionKind = Common::StoryConstants::EmotionKind;
    using PositionKind = Common::StoryConstants::PositionKind;
    static constexpr double kShowSeconds = 4.0;

    // Indexed by the kind's value; an entry may be null.
    std::vector<std::shared_ptr<Platform::SceneObject>> leftEmotionPrefabList, rightEmotionPrefabList;
    std::shared_ptr<Platform::SceneObject> leftEmotionRoot, rightEmotionRoot;

    // The animator state each kind plays; None has none.
    static const std::map<EmotionKind, std::string>& EmotionKindToAnimeStringDictionary();

    void ActiveEmotion(PositionKind positionKind, EmotionKind emotionKind);
    // Stops the running mark and removes every mark of both sides.
    void Dispose();

    // The mark shown on that side now (its object active), or null.
    std::shared_ptr<Platform::SceneObject> ShownMark(PositionKind positionKind) const;

protected:
    void OnDestroy() override;

private:
    Platform::Routine Play(std::shared_ptr<Platform::SceneObject> instance, std::shared_ptr<Platform::Animator> animator,
                           std::string state);
    void StopRoutine();

    Platform::RoutineHandle _currentRoutine;
};

}  // namespace Quillmere::Voranth2
