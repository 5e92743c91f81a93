#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/story/StoryConstants.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class SceneObject;
}  // namespace Platform

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
struct StorySpekerVO;
struct StoryVO;
}  // namespace VO

class StoryEmotionManager;
class StoryModel;

// The speakers of a story as 3D models on a left and a right stand: one model per speaker
// and side, made before the story starts; each spoken line brings its side up, lowers the
// other, and plays the line's motion, face and emotion mark.
class StoryCharacterManager : public Platform::Component {
public:
    using PositionKind = Common::StoryConstants::PositionKind;
    // The story's own object layer, which the story camera shows.
    static constexpr int kStoryUILayer = 30;
    static constexpr int kSkinQuality = 4;

    // The manager with its stands, their animators and the emotion marks, on `object`.
    static std::shared_ptr<StoryCharacterManager> Build(const std::shared_ptr<Platform::SceneObject>& object);
    // "{position kind}_{asset name}".
    static std::string Key(int positionKind, const std::string& assetName);

    // The stands by position kind (entry 0 unused).
    std::vector<std::shared_ptr<Platform::SceneObject>> characterList;
    std::shared_ptr<Platform::Animator> leftActorAnimator, rightActorAnimator;
    std::shared_ptr<StoryEmotionManager> emotionManager;
    std::map<std::string, std::shared_ptr<StoryModel>> loadActors;

    // Destroys the earlier models and starts making one per speaker and side of the story.
    void CreateCharacterLists(const std::shared_ptr<VO::StoryVO>& story);
    // Every model of the story has arrived (or failed).
    bool isDone() const { return _isDone; }
    void SetCurrentCharacter(const std::shared_ptr<VO::SceneVO>& line);
    // Clears the emotion marks.
    void FinishCurrentScene();
    // Forgets the shown models without destroying them.
    void ResetActor();
    void Dispose();

    const std::shared_ptr<StoryModel>& leftActor() const { return _leftActor; }
    const std::shared_ptr<StoryModel>& rightActor() const { return _rightActor; }
    bool leftUp() const { return _leftAnimatorState; }
    bool rightUp() const { return _rightAnimatorState; }
    int loadedCount() const { return _LoadCharacterIndex; }

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<VO::StorySpekerVO>> CreateSpeakerLists(const std::shared_ptr<VO::StoryVO>& story);
    void CreateCharacterInternal(const VO::StorySpekerVO& speaker, const std::shared_ptr<StoryModel>& model, int serial);
    std::shared_ptr<StoryModel> ActionUnitActor(const VO::SceneVO& line, const std::shared_ptr<StoryModel>& current,
                                                bool isUp, PositionKind side);
    void CharacterUp(PositionKind side);
    void CharacterDown(PositionKind side);
    void DestroyModels();

    int _LoadCharacterIndex = 0;
    int _speakerCount = 0;
    std::shared_ptr<StoryModel> _leftActor, _rightActor;
    bool _leftAnimatorState = false, _rightAnimatorState = false;
    bool _isDone = false;
    // Counts each creation and disposal, so a model of an earlier story is thrown away.
    int _serial = 0;
};

}  // namespace Quillmere::Voranth2
