/*
 * Gives the story its speaker models and the camera that draws them. Install registers a factory
 * that turns a speaker kind and an asset name into a unit actor, wrapped so that the story sees
 * only the StoryModel interface. It then hangs a camera below the story manager and hands two
 * switched-off image effects to the effect manager. Those two effect pointers also serve as the
 * mark that the camera has been made.
 */
#include "root/StoryStage.h"

#include "actors/SceneEffects.h"
#include "actors/UnitActor.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryEffectManager.h"
#include "story/StoryManager.h"
#include "story/StoryModels.h"

namespace Quillmere::Voranth2 {

namespace {

using Common::UnitActor;

// Forwards each story call to the actor, which is looked up again every time. Once the reference
// yields null, object() returns null and the other calls do nothing.
class UnitStoryModel : public StoryModel {
public:
    explicit UnitStoryModel(const std::shared_ptr<UnitActor>& actor) : _actor(actor) {}
    std::shared_ptr<Platform::SceneObject> object() const override {
        auto a = _actor.get();
        return a ? a->object() : nullptr;
    }
    void PlayAnimation(Common::UnitConstants::AnimState state) override {
        if (auto a = _actor.get()) a->PlayAnimation(state);
    }
    void SetFacial(Common::UnitConstants::Facial facial) override {
        if (auto a = _actor.get()) a->SetFacial(facial);
    }
    void ChangeQuality(int bonesPerVertex) override {
        if (auto a = _actor.get()) a->ChangeQuality(bonesPerVertex);
    }
    void ColliderEnabled(bool enabled) override {
        if (auto a = _actor.get()) a->ColliderEnabled(enabled);
    }

private:
    Platform::Ref<UnitActor> _actor;
};

class UnitStoryModels : public StoryModels {
public:
    // The result comes through `arrived`, with null for any failure, so callers must handle null.
    // For an unhandled kind the callback runs before Create returns; for the others it hangs on
    // the promise.
    void Create(Common::StoryConstants::SpeakerKind kind, const std::string& assetName, Arrived arrived) override {
        using Kind = Common::StoryConstants::SpeakerKind;
        Platform::Promise<std::shared_ptr<UnitActor>> made;
        switch (kind) {
            case Kind::Unit: made = UnitActor::Create(assetName, "", VO::Role::knuckle, 0); break;
            case Kind::NPC: made = UnitActor::CreateNpc(assetName); break;
            case Kind::Enemy: made = UnitActor::CreateEnemy(assetName, ""); break;
            default:
                Platform::Log::Warning("[StoryStage] no model for speaker kind " + std::to_string(static_cast<int>(kind)));
                if (arrived) arrived(nullptr);
                return;
        }
        made.Then([arrived](std::shared_ptr<UnitActor> actor) {
            // A null actor is passed on as a null model, so the receiver needs just one test.
            if (arrived) arrived(actor ? std::make_shared<UnitStoryModel>(actor) : nullptr);
        });
        made.Catch([arrived, assetName](std::exception_ptr error) {
            std::string why = "unknown error";
            try {
                // An exception_ptr can only be read by rethrowing it. Exceptions not derived from
                // std::exception keep the text "unknown error".
                if (error) std::rethrow_exception(error);
            } catch (const std::exception& e) {
                why = e.what();
            } catch (...) {
            }
            Platform::Log::Warning("[StoryStage] model " + assetName + " not made: " + why);
            if (arrived) arrived(nullptr);
        });
    }
};

}  // namespace

void StoryStage::Install(const std::shared_ptr<StoryManager>& manager) {
    // Comes before the checks below, so models can be made even when there is no manager to carry
    // a camera.
    StoryModels::Install(std::make_shared<UnitStoryModels>());
    if (!manager || manager->destroyed()) return;
    auto effects = manager->EffectManager();
    // With both effects present the camera is already there, and a second call adds none. If
    // either is absent, a new camera is made and both pointers are replaced.
    if (!effects || (effects->postEffect && effects->postEffectNoise)) return;
    // The camera of the speakers' layer, drawn over the screens while a story plays.
    auto object = Platform::SceneObject::Create("StoryCamera", manager->object());
    auto camera = object->AddComponent<Platform::Camera>();
    // A mask with one bit set, so this camera draws that layer alone; layer 5, for example, would
    // give 32.
    camera->cullingMask = 1 << StoryCharacterManager::kStoryUILayer;
    camera->clearFlags = Platform::CameraClearFlags::Depth;
    camera->depth = 10.0f;
    auto sepia = object->AddComponent<Common::PostEffect>();
    sepia->sepia = std::make_shared<Platform::Material>("StorySepia");
    sepia->setEnabled(false);
    auto noise = object->AddComponent<Common::PostEffectNoise>();
    noise->noise = std::make_shared<Platform::Material>("StoryNoise");
    noise->setEnabled(false);
    effects->postEffect = sepia;
    effects->postEffectNoise = noise;
}

}  // namespace Quillmere::Voranth2
