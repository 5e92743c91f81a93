/*
 * Loads a character picture asynchronously and reveals its object only once the texture is there.
 * Initialize hides the object and starts the load, the load's callback hands the texture to
 * OnTexture, and that fills both images, activates the object and rewinds the animation. Read
 * IsReady together with IsPlaying: before the picture arrives, a cut-in that has no animator
 * already reports that it is not playing.
 */
#include "battle/direction/CutIn.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

void CutIn::Initialize(const std::string& asset_name) {
    auto self = object();
    if (!self) return;
    self->SetActive(false);
    address = Core::AssetAddressPaths::GetCharacterUpperTextureAssetAddress(asset_name);
    // Each call takes a new ticket and the callback compares its captured copy with _load. After
    // two calls only the second one's result is used, whichever load finishes first.
    const int load = ++_load;
    Platform::Ref<CutIn> weak = std::static_pointer_cast<CutIn>(shared_from_this());
    auto arrived = [weak, load](const std::shared_ptr<Platform::TextureAsset>& asset) {
        auto cutIn = weak.get();
        // A cut-in that went, or was asked for another picture meanwhile, keeps to itself.
        if (!cutIn || cutIn->_load != load) return;
        if (!asset) {
            Platform::Log::Warning("[CutIn] no picture at " + cutIn->address);
            return;
        }
        cutIn->OnTexture(Platform::TextureAsset::Of(asset));
    };
    // The battle's loader when there is one, so the picture goes with the scene.
    if (auto loader = SceneLoader::Instance()) {
        loader->AssetLoader().LoadAsset<Platform::TextureAsset>(address, arrived);
        return;
    }
    auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TextureAsset>(address);
    op.OnCompleted([arrived](const auto& done) { arrived(done.Result()); });
}

void CutIn::OnTexture(const std::shared_ptr<const Platform::Texture>& texture) {
    for (auto* image : {&charaImage, &charaAddImage})
        if (auto i = image->get()) {
            i->texture = texture;
            i->setEnabled(true);
        }
    // Activated after the textures are set, so the object does not appear with empty images.
    // IsReady reads this active flag.
    if (auto self = object()) self->SetActive(true);
    // Shown: the animation from its first state.
    if (auto a = animator.get()) {
        auto info = a->GetCurrentAnimatorStateInfo(0);
        if (!info.name.empty()) a->Play(info.name, 0, 0.0f);
    }
    if (auto* sounds = Core::Sound::SESoundAssets::Instance()) sounds->PlaySEOgi();
}

std::string CutIn::shownTexture() const {
    auto i = charaImage.get();
    return i && i->texture ? i->texture->name : std::string();
}

bool CutIn::IsReady() const {
    auto self = object();
    return self && self->activeSelf();
}

bool CutIn::IsPlaying() const {
    auto a = animator.get();
    // Without an animation there is nothing to wait for.
    return a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f;
}

void CutIn::OnDestroy() {
    for (auto* image : {&charaImage, &charaAddImage})
        if (auto i = image->get()) i->texture.reset();
}

// A cut-in is instantiated from a template, so the copied references have to be pointed at the
// copy's own images and animator instead of the template's.
void CutIn::OnCloned(const Platform::CloneMap& map) {
    map.Remap(charaImage);
    map.Remap(charaAddImage);
    map.Remap(animator);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
