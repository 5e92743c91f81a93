/*
 * Plays a chosen limit-break sequence with the scene's own models and video player bound into it.
 * A click reaches Load, which destroys the current sequence, asks the loader for the new template
 * and finishes in a callback. There the copy's director is stopped, its streams are bound and it
 * is played. The request counter ties the callback to the latest click.
 */
#include "devtools/SequenceTest.h"

#include <glm/gtc/quaternion.hpp>

#include "core/assets/AssetAddressPaths.h"
#include "platform/anim/Animator.h"
#include "platform/content/TemplateAsset.h"
#include "platform/director/PlayableDirector.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"

void SequenceTest::Start() { Platform::Loop::Instance().setTimeScale(0.0f); }

void SequenceTest::OnDestroy() {
    if (sequence) Platform::Destroy(sequence);
    sequence.reset();
}

void SequenceTest::Load(const std::string& name, const std::shared_ptr<Platform::VideoPlayer>& video) {
    if (sequence) Platform::Destroy(sequence);
    sequence.reset();
    // The callback compares its own number with the current one, so with two quick clicks request
    // 1 is dropped once 2 has been issued, whichever arrives first.
    const int request = ++_request;
    std::weak_ptr<SequenceTest> weak = std::static_pointer_cast<SequenceTest>(shared_from_this());
    std::weak_ptr<Platform::VideoPlayer> player = video;
    _loader.LoadAsset<Platform::TemplateAsset>(
        Quillmere::Core::AssetAddressPaths::GetBattleDirectionLimitBreakAssetAddress(name),
        [weak, player, request, name](std::shared_ptr<Platform::TemplateAsset> loaded) {
            auto s = weak.lock();
            if (!s || s->destroyed() || request != s->_request) return;
            if (!loaded) {
                Platform::Log::Warning("[SequenceTest] no sequence " + name);
                return;
            }
            auto copy = loaded->Instantiate();
            if (!copy) return;
            s->sequence = copy;
            auto director = copy->GetComponentInChildren<Platform::PlayableDirector>(true);
            if (!director) return;
            director->Stop();
            const auto* show = director->playableAsset.get();
            // Binds just the streams the loaded sequence has, and nothing when the director has no
            // playable asset.
            auto has = [show](const char* stream) { return show && show->FindOutput(stream); };
            if (auto v = player.lock(); v && has("VideoPlayer")) director->SetGenericBinding("VideoPlayer", v->object());
            // A model that is not set is skipped, leaving its streams unbound; the animation
            // stream also needs an Animator on the model itself.
            auto place = [&](const std::shared_ptr<Platform::SceneObject>& model, glm::vec3 at, float yaw,
                             const char* modelStream, const char* animationStream) {
                if (!model) return;
                model->transform().setPosition(at);
                model->transform().setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
                if (has(modelStream)) director->SetGenericBinding(modelStream, model);
                if (auto animator = model->GetComponent<Platform::Animator>(); animator && has(animationStream))
                    director->SetGenericBinding(animationStream, std::static_pointer_cast<Platform::Component>(animator));
            };
            // The two models stand ten units apart along z, turned 180 degrees from each other.
            place(s->attackerModel, {0.0f, 0.0f, -5.0f}, 0.0f, "AttackerModel", "AttackerAnimation");
            place(s->targetModel, {0.0f, 0.0f, 5.0f}, 180.0f, "TargetModel", "TargetAnimation");
            director->Play();
        });
}
