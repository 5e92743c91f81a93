/*
 * Loads the models of a story's speakers and puts them on the left and right stands as the lines
 * play. CreateCharacterLists collects the distinct speakers and requests a model for each;
 * arrivals go into loadActors, and _isDone turns true once all have been counted, failures
 * included. SetCurrentCharacter then picks the speaking side's model for each line, raises that
 * side and lowers the other. A serial number, raised with every new story and on disposal, marks
 * requests that have become stale.
 */
#include "story/StoryCharacterManager.h"

#include "model/story/SceneVO.h"
#include "model/story/StorySpekerVO.h"
#include "model/story/StoryVO.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "story/StoryEmotionManager.h"
#include "story/StoryModels.h"

namespace Quillmere::Voranth2 {

namespace {

using Constants = Common::StoryConstants;
constexpr float kTalkSeconds = 0.25f;
constexpr float kEmotionSeconds = 1.0f;

// The letter ends every state name: "L" gives TalkIdleL, TalkUpL and TalkDownL. CharacterUp and
// CharacterDown play these by literal name, so both places must change together.
std::shared_ptr<Platform::Animator> SideAnimator(const std::shared_ptr<Platform::SceneObject>& side, const char* letter) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->name = std::string("StoryStand") + letter;
    controller->AddState("Base", std::string("TalkIdle") + letter, 1.0f, true);
    for (const char* state : {"TalkUp", "TalkDown"}) controller->AddState("Base", state + std::string(letter), kTalkSeconds);
    auto animator = side->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}

void HideModel(const std::shared_ptr<StoryModel>& model) {
    if (!model) return;
    // The model is only deactivated; it stays in loadActors and can be shown again by a later
    // line.
    if (auto o = model->object(); o && !o->destroyed()) o->SetActive(false);
}

// The model's tree goes on the story's layer, except the subtrees of children named "I_".
void PutOnStoryLayer(const std::shared_ptr<Platform::SceneObject>& root) {
    root->Walk([&root](const std::shared_ptr<Platform::SceneObject>& o) {
        // The text is matched anywhere in the name, so a child called "UI_Root" is left out too,
        // with all below it. The root itself is never tested.
        if (o != root && o->name().find("I_") != std::string::npos) return false;
        o->setLayer(StoryCharacterManager::kStoryUILayer);
        return true;
    });
}

}  // namespace

std::shared_ptr<StoryCharacterManager> StoryCharacterManager::Build(const std::shared_ptr<Platform::SceneObject>& object) {
    auto manager = object->AddComponent<StoryCharacterManager>();
    // Indexed by PositionKind, so Left and Right must be below 3. The slot not filled here stays
    // null.
    manager->characterList.resize(3);
    // The animator sits on the outer Side object and models go under the inner Stand, so the talk
    // animations work above the models' own position and scale.
    auto side = [&](const char* name, const char* letter, int index) {
        auto o = Platform::SceneObject::Create(std::string(name) + "Side", object);
        manager->characterList[index] = Platform::SceneObject::Create(std::string(name) + "Stand", o);
        return SideAnimator(o, letter);
    };
    manager->leftActorAnimator = side("Left", "L", static_cast<int>(PositionKind::Left));
    manager->rightActorAnimator = side("Right", "R", static_cast<int>(PositionKind::Right));

    auto emotions = Platform::SceneObject::Create("Emotions", object);
    auto em = emotions->AddComponent<StoryEmotionManager>();
    em->leftEmotionRoot = Platform::SceneObject::Create("LeftEmotionRoot", emotions);
    em->rightEmotionRoot = Platform::SceneObject::Create("RightEmotionRoot", emotions);
    auto templates = Platform::SceneObject::Create("EmotionTemplates", emotions);
    templates->SetActive(false);
    const auto& table = StoryEmotionManager::EmotionKindToAnimeStringDictionary();
    // Sized by Sleepy, so no kind in the table may have a higher value, or the write below would
    // run past the end. Kinds missing from the table keep a null entry.
    em->leftEmotionPrefabList.resize(static_cast<size_t>(Constants::EmotionKind::Sleepy) + 1);
    for (const auto& [kind, state] : table) {
        // Drops the suffix: a state "Angry_in" would name its mark "Angry". A state without "_in"
        // keeps its whole name.
        std::string name = state.substr(0, state.find("_in"));
        auto mark = Platform::SceneObject::Create(name, templates);
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->name = name;
        controller->AddState("Base", state, kEmotionSeconds, true);
        mark->AddComponent<Platform::Animator>()->setController(controller);
        em->leftEmotionPrefabList[static_cast<size_t>(kind)] = mark;
    }
    // Both sides share the same template objects, so a change to one template affects left and
    // right.
    em->rightEmotionPrefabList = em->leftEmotionPrefabList;
    manager->emotionManager = em;
    return manager;
}

std::string StoryCharacterManager::Key(int positionKind, const std::string& assetName) {
    // Position 1 with asset "hero" gives "1_hero". A character who appears on both sides has two
    // keys, and so two models.
    return std::to_string(positionKind) + "_" + assetName;
}

// --- making the models ---------------------------------------------------------------

std::vector<std::shared_ptr<VO::StorySpekerVO>> StoryCharacterManager::CreateSpeakerLists(
    const std::shared_ptr<VO::StoryVO>& story) {
    std::vector<std::shared_ptr<VO::StorySpekerVO>> speakers;
    if (!story || !story->sceneVOs) return speakers;
    for (const auto& line : *story->sceneVOs) {
        if (!line || line->position_kind == PositionKind::None) continue;
        auto speaker = line->speaker();
        if (!speaker || speaker->IsHidden()) continue;
        // Stored on the line because ActionUnitActor later builds its lookup key from it. Lines
        // skipped above are not given an address.
        line->CharacterAssetAddress = speaker->asset_name;
        bool known = false;
        // Speakers are distinct by position and asset, the same pair that makes up Key. Three
        // lines by a hero on the left and one by the same hero on the right give two speakers.
        for (const auto& s : speakers)
            known = known || (s->position_kind == speaker->position_kind && s->asset_name == speaker->asset_name);
        if (!known) speakers.push_back(speaker);
    }
    return speakers;
}

void StoryCharacterManager::CreateCharacterLists(const std::shared_ptr<VO::StoryVO>& story) {
    DestroyModels();
    // The serial, the counters and the speaker count are all set before the first request, so a
    // model delivered straight away is counted correctly.
    const int serial = ++_serial;
    _isDone = false;
    _LoadCharacterIndex = 0;
    auto speakers = CreateSpeakerLists(story);
    _speakerCount = static_cast<int>(speakers.size());
    // With no speakers no arrival would ever set _isDone, so it is set here.
    if (speakers.empty()) {
        _isDone = true;
        return;
    }
    auto models = StoryModels::Installed();
    std::weak_ptr<StoryCharacterManager> weak = std::static_pointer_cast<StoryCharacterManager>(shared_from_this());
    for (const auto& speaker : speakers) {
        // Without a model source each speaker counts as a failed arrival, so loading still ends.
        if (!models) {
            CreateCharacterInternal(*speaker, nullptr, serial);
            continue;
        }
        models->Create(speaker->kind, speaker->asset_name, [weak, speaker, serial](std::shared_ptr<StoryModel> model) {
            // The request does not keep the manager alive. If the manager has gone by the time the
            // model arrives, nobody else would own the model, so it is destroyed here.
            auto self = weak.lock();
            if (self && !self->destroyed()) {
                self->CreateCharacterInternal(*speaker, model, serial);
                return;
            }
            if (model)
                if (auto o = model->object(); o && !o->destroyed()) Platform::Destroy(o);
        });
    }
}

void StoryCharacterManager::CreateCharacterInternal(const VO::StorySpekerVO& speaker,
                                                    const std::shared_ptr<StoryModel>& model, int serial) {
    auto o = model ? model->object() : nullptr;
    // Checked before anything is counted: a model requested under serial 4 that arrives under
    // serial 5 must not be shown or move the new story's count.
    if (serial != _serial) {
        // A model of a story that has ended or been replaced.
        if (o && !o->destroyed()) Platform::Destroy(o);
        return;
    }
    if (!o || o->destroyed()) {
        // It counts as arrived, so the story still starts; the speaker shows no model.
        Platform::Log::Warning("[StoryCharacterManager] no model for speaker " + speaker.asset_name + " (kind " +
                               std::to_string(static_cast<int>(speaker.kind)) + ")");
    } else {
        // A position outside the list, or one with a null stand, puts the model directly under the
        // manager's object. A negative value becomes a huge size_t and fails the same range check.
        const auto index = static_cast<size_t>(speaker.position_kind);
        auto stand = index < characterList.size() ? characterList[index] : nullptr;
        o->SetParent(stand ? stand : object(), false);
        o->transform().setLocalPosition({0.0f, speaker.pos_y, 0.0f});
        // A scale of zero or less means the default one.
        const float scale = speaker.scale > 0.0f ? speaker.scale : static_cast<float>(Constants::POSITION_DEFAULT_SCALE);
        o->transform().setLocalScale(glm::vec3(scale));
        model->ChangeQuality(kSkinQuality);
        model->ColliderEnabled(false);
        PutOnStoryLayer(o);
        // Stays hidden until a line has it speak.
        o->SetActive(false);
        loadActors[Key(speaker.position_kind, speaker.asset_name)] = model;
    }
    // Reached for failed models too. With three speakers the third arrival sets _isDone, whatever
    // order they come in.
    if (++_LoadCharacterIndex >= _speakerCount) _isDone = true;
}

// --- a line begins -----------------------------------------------------------------

void StoryCharacterManager::SetCurrentCharacter(const std::shared_ptr<VO::SceneVO>& line) {
    // Clears the previous line's emotion marks before anything else, even when the new line is
    // null.
    FinishCurrentScene();
    if (!line) return;
    using Display = Constants::DisplayKind;
    // Other kinds of line have no speaker on a stand: both sides are lowered, but their models
    // stay visible.
    if (line->display_kind != Display::Character && line->display_kind != Display::Enemy) {
        if (_leftActor) CharacterDown(PositionKind::Left);
        if (_rightActor) CharacterDown(PositionKind::Right);
        return;
    }
    auto sameModel = [](const std::shared_ptr<StoryModel>& a, const std::shared_ptr<StoryModel>& b) {
        auto x = a ? a->object() : nullptr;
        auto y = b ? b->object() : nullptr;
        // Compares object names, because the left and right copies of one character are separate
        // models and their pointers always differ.
        return x && y && x->name() == y->name();
    };
    if (line->position_kind == PositionKind::Right) {
        _rightActor = ActionUnitActor(*line, _rightActor, _rightAnimatorState, PositionKind::Right);
        if (_leftActor) {
            CharacterDown(PositionKind::Left);
            // When the same character stands on both sides, the silent copy is hidden. It stays
            // this side's actor, and since CharacterDown has cleared the raised flag, its next
            // line activates it again.
            if (sameModel(_rightActor, _leftActor)) HideModel(_leftActor);
        }
    } else if (line->position_kind == PositionKind::Left) {
        _leftActor = ActionUnitActor(*line, _leftActor, _leftAnimatorState, PositionKind::Left);
        if (_rightActor) {
            CharacterDown(PositionKind::Right);
            if (sameModel(_leftActor, _rightActor)) HideModel(_rightActor);
        }
    }
}

// Returns the model the caller must store as that side's actor, or null when the side is to show
// none. The current model is hidden whenever it is not the one returned.
std::shared_ptr<StoryModel> StoryCharacterManager::ActionUnitActor(const VO::SceneVO& line,
                                                                   const std::shared_ptr<StoryModel>& current, bool isUp,
                                                                   PositionKind side) {
    if (line.speaker_kind == Constants::SpeakerKind::Hidden) {
        HideModel(current);
        return nullptr;
    }
    // The line's position is used here, while the model was stored under its speaker's position,
    // so the two must agree for the model to be found.
    auto it = loadActors.find(Key(static_cast<int>(line.position_kind), line.CharacterAssetAddress));
    auto model = it == loadActors.end() ? nullptr : it->second;
    auto o = model ? model->object() : nullptr;
    if (!o || o->destroyed()) {
        // A speaker whose model was never made (or failed): that side shows none.
        Platform::Log::Warning("[StoryCharacterManager] line " + std::to_string(line.storyPosition) +
                               ": no model for speaker \"" + line.CharacterAssetAddress + "\"");
        HideModel(current);
        return nullptr;
    }
    if (current && current != model) HideModel(current);
    // A speaker who is already up and goes on talking skips this, so the idle and the raise do not
    // restart with every line.
    if (model != current || !isUp) {
        o->SetActive(true);
        model->PlayAnimation(Common::UnitConstants::AnimState::idle2);
        CharacterUp(side);
    }
    using Action = Constants::ActionKind;
    // Played after the idle above, so the line's own action replaces it. Speakers without the
    // motion flag keep their idle.
    if (line.action_kind != Action::None)
        if (auto speaker = line.speaker(); speaker && speaker->motion_flg()) model->PlayAnimation(line.unit_action_kind());
    if (line.face_kind != Constants::FaceKind::None) model->SetFacial(line.unit_face_kind());
    if (line.emotion_kind != Constants::EmotionKind::None && emotionManager)
        emotionManager->ActiveEmotion(line.position_kind, line.emotion_kind);
    return model;
}

void StoryCharacterManager::CharacterUp(PositionKind side) {
    if (side == PositionKind::Left) {
        if (leftActorAnimator) leftActorAnimator->Play("TalkUpL", 0, 0.0f);
        // Set even without an animator, since ActionUnitActor relies on the flag to know whether
        // the side is raised.
        _leftAnimatorState = true;
    } else if (side == PositionKind::Right) {
        if (rightActorAnimator) rightActorAnimator->Play("TalkUpR", 0, 0.0f);
        _rightAnimatorState = true;
    }
}

void StoryCharacterManager::CharacterDown(PositionKind side) {
    if (side == PositionKind::Left) {
        if (leftActorAnimator) leftActorAnimator->Play("TalkDownL", 0, 0.0f);
        _leftAnimatorState = false;
    } else if (side == PositionKind::Right) {
        if (rightActorAnimator) rightActorAnimator->Play("TalkDownR", 0, 0.0f);
        _rightAnimatorState = false;
    }
}

// --- clearing ----------------------------------------------------------------------

void StoryCharacterManager::FinishCurrentScene() {
    if (emotionManager) emotionManager->Dispose();
}

void StoryCharacterManager::ResetActor() {
    // Only the references are dropped; the models remain in loadActors until DestroyModels.
    _leftActor.reset();
    _rightActor.reset();
}

void StoryCharacterManager::DestroyModels() {
    for (const auto& [key, model] : loadActors)
        if (auto o = model ? model->object() : nullptr; o && !o->destroyed()) Platform::Destroy(o);
    loadActors.clear();
}

void StoryCharacterManager::Dispose() {
    // Makes pending requests stale: their models are destroyed on arrival and not added to the
    // emptied list.
    ++_serial;
    ResetActor();
    DestroyModels();
    FinishCurrentScene();
    _LoadCharacterIndex = 0;
    _speakerCount = 0;
    _leftAnimatorState = false;
    _rightAnimatorState = false;
    _isDone = false;
}

void StoryCharacterManager::OnDestroy() {
    // Loaded models hang below this object, so only the references are released here. Models that
    // arrive later are destroyed by the request's callback.
    ++_serial;
    loadActors.clear();
    ResetActor();
}

}  // namespace Quillmere::Voranth2
