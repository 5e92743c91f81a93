#include "story/StoryEmotionManager.h"

#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

namespace {

void DestroyChildren(const std::shared_ptr<Platform::SceneObject>& root) {
    if (!root || root->destroyed()) return;
    for (const auto& child : root->children()) Platform::DestroyImmediate(child);
}

}  // namespace

const std::map<StoryEmotionManager::EmotionKind, std::string>& StoryEmotionManager::EmotionKindToAnimeStringDictionary() {
    using K = EmotionKind;
    static const std::map<K, std::string> table{
        {K::Exclamation, "EmotionExclamation_in"}, {K::Surprise, "EmotionSurprise"}, {K::Glad, "EmotionGlad"},
        {K::Notice, "EmotionNotice"},              {K::Happy, "EmotionHappy"},       {K::Sigh, "EmotionSigh"},
        {K::Question, "EmotionQuestion_in"},       {K::Angry, "EmotionAngry"},       {K::Silence, "EmotionSilence_in"},
        {K::Inpatience, "EmotionInpatience"},      {K::Sulky, "EmotionSulky"},       {K::Grow, "EmotionGrow"},
        {K::Twinkle, "EmotionTwinkle"},            {K::Like, "EmotionLike"},         {K::Sweat, "EmotionSweat"},
        {K::Shock, "EmotionShock"},                {K::Sleepy, "EmotionSleepy"},
    };
    return table;
}

void StoryEmotionManager::ActiveEmotion(PositionKind positionKind, EmotionKind emotionKind) {
    const std::vector<std::shared_ptr<Platform::SceneObject>>* templates = nullptr;
    std::shared_ptr<Platform::SceneObject> root;
    if (positionKind == PositionKind::Right) templates = &rightEmotionPrefabList, root = rightEmotionRoot;
    else if (positionKind == PositionKind::Left) templates = &leftEmotionPrefabList, root = leftEmotionRoot;
    if (!templates || !root || root->destroyed()) return;
    DestroyChildren(root);
    const auto index = static_cast<size_t>(emotionKind);
    const auto& table = EmotionKindToAnimeStringDictionary();
    auto state = table.find(emotionKind);
    if (index >= templates->size() || !(*templates)[index] || state == table.end()) {
        Platform::Log::Warning("[StoryEmotionManager] no mark for emotion " + std::to_string(static_cast<int>(emotionKind)));
        return;
    }
    auto instance = Platform::Instantiate((*templates)[index], root);
    if (!instance) return;
    instance->SetActive(false);
    StopRoutine();
    auto animator = instance->GetComponent<Platform::Animator>();
    // A mark without an animator stays hidden.
    if (!animator) return;
    _currentRoutine = StartCoroutine(Play(instance, animator, state->second));
}

Platform::Routine StoryEmotionManager::Play(std::shared_ptr<Platform::SceneObject> instance,
                                            std::shared_ptr<Platform::Animator> animator, std::string state) {
    instance->SetActive(true);
    animator->Play(state, 0, 0.0f);
    co_await Platform::WaitForSeconds(kShowSeconds);
    if (!instance->destroyed()) instance->SetActive(false);
    _currentRoutine = {};
}

void StoryEmotionManager::StopRoutine() {
    if (_currentRoutine) StopCoroutine(_currentRoutine);
    _currentRoutine = {};
}

void StoryEmotionManager::Dispose() {
    StopRoutine();
    DestroyChildren(leftEmotionRoot);
    DestroyChildren(rightEmotionRoot);
}

std::shared_ptr<Platform::SceneObject> StoryEmotionManager::ShownMark(PositionKind positionKind) const {
    auto root = positionKind == PositionKind::Right ? rightEmotionRoot
                : positionKind == PositionKind::Left ? leftEmotionRoot
                                                     : nullptr;
    if (!root || root->destroyed()) return nullptr;
    for (const auto& child : root->children())
        if (child->activeSelf() && !child->destroyed()) return child;
    return nullptr;
}

void StoryEmotionManager::OnDestroy() { _currentRoutine = {}; }

}  // namespace Quillmere::Voranth2
