/*
 * Drives the gauges of enemy units and of raid sub-party units from their battle records. Build
 * makes the parts; Initialize attaches a record, starts the face load and empties the buff layer;
 * Update then copies HP, and MP on the sub-party gauge, from the record into the fill images. The
 * base class holds what both share: the death greying, the shake and the face loading. A derived
 * Update has to call the base one, or greying and shaking stop advancing.
 */
#include "battle/ui/UnitGauge.h"

#include "battle/ui/HudLayout.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/assets/TextureAsset.h"
#include "platform/loop/Loop.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void UnitGauge::SetDead() {
    // Once: a gauge that greys never comes back in that battle.
    if (_effectRunning || _effectDone) return;
    // Only starts the effect; Update advances effectFactor from here on.
    _effectRunning = true;
}

void UnitGauge::StartShake() {
    // During a running shake this puts the gauge back first, so the origin read next is where that
    // shake began and not an offset position.
    StopShake();
    _shakeOrigin = transform().localPosition();
    _shakeLeft = ShakeTime;
    _shakeFrame = 0;
}

void UnitGauge::StopShake() {
    if (_shakeLeft > 0.0f) transform().setLocalPosition(_shakeOrigin);
    _shakeLeft = 0.0f;
}

void UnitGauge::SetShown(bool shown) {
    if (auto o = object()) o->SetActive(shown);
}

void UnitGauge::Update() {
    const float dt = Platform::Time::deltaTime();
    if (_effectRunning) {
        // With DeadEffectSec at 1, frames of 0.25 seconds add 0.25 each, so the fourth reaches 1
        // and marks the effect done.
        effectFactor += dt / DeadEffectSec;
        if (effectFactor >= 1.0f) {
            effectFactor = 1.0f;
            _effectRunning = false;
            _effectDone = true;
        }
    }
    if (_shakeLeft > 0.0f) {
        _shakeLeft -= dt;
        if (_shakeLeft <= 0.0f) {
            StopShake();
        } else {
            // A fixed pattern within the range, so every run shakes alike.
            const float sx = (_shakeFrame % 2 == 0 ? 1.0f : -1.0f) * ShakeRange;
            // The signs of x and y change at different rates: frames 0 to 3 give (+10, +10), (-10,
            // -10), (+10, -10) and (-10, +10), and the pattern repeats after six. The offset is
            // added to the stored origin, not to the current position, so it does not pile up.
            const float sy = (_shakeFrame % 3 == 0 ? 1.0f : -1.0f) * ShakeRange;
            ++_shakeFrame;
            transform().setLocalPosition(_shakeOrigin + glm::vec3(sx, sy, 0.0f));
        }
    }
}

void UnitGauge::ClearBuffLayer() {
    if (!buffLayer) return;
    for (const auto& child : buffLayer->children()) Platform::Destroy(child);
}

void UnitGauge::LoadFace(const std::shared_ptr<Platform::RawImage>& face, const std::string& address) {
    if (!face) return;
    // The old picture goes before the load starts, so a reused gauge does not show the previous
    // unit's face while it waits.
    face->texture = nullptr;
    face->setEnabled(false);
    if (address.empty()) return;
    const int request = ++_faceRequest;
    Platform::Ref<UnitGauge> self = std::static_pointer_cast<UnitGauge>(shared_from_this());
    Platform::Ref<Platform::RawImage> image = face;
    Shared::IconLoaders::SceneLoader().LoadAsset<Platform::TextureAsset>(
        address, [self, image, request](std::shared_ptr<Platform::TextureAsset> asset) {
            auto gauge = self.get();
            auto target = image.get();
            // The gauge or the image may be gone when the load ends, a newer request may have
            // taken over, or the load may have failed; in each case the image is left untouched.
            if (!gauge || !target || gauge->_faceRequest != request || !asset) return;
            target->texture = Platform::TextureAsset::Of(asset);
            target->setEnabled(true);
        });
}

// --- EnemyUnitGauge ------------------------------------------------------------------------

std::shared_ptr<EnemyUnitGauge> EnemyUnitGauge::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element("EnemyGauge", parent, {0.0f, 0.0f}, {200.0f, 60.0f});
    auto gauge = root->AddComponent<EnemyUnitGauge>();
    gauge->nameText = Hud::Label("Name", root, {0.0f, 20.0f});
    gauge->faceImage = Hud::Picture("Face", root, {-80.0f, 0.0f});
    gauge->hpImage = Hud::Fill("HP", root, {20.0f, -10.0f});
    gauge->buffLayer = Hud::Element("BuffLayer", root, {0.0f, -30.0f}, {200.0f, 30.0f});
    return gauge;
}

void EnemyUnitGauge::Initialize(const std::shared_ptr<VO::EnemyBattleUnitVO>& enemy, const std::string& name) {
    enemyBattleUnitVO = enemy;
    if (nameText) nameText->text = name;
    std::string address;
    if (enemy && !enemy->asset_name().empty()) {
        try {
            address = Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy->asset_name());
        } catch (const std::exception&) {
            // An icon that cannot be resolved is not an error for the gauge: LoadFace takes the
            // empty address and leaves the face hidden.
            address.clear();
        }
    }
    LoadFace(faceImage, address);
    ClearBuffLayer();
}

void EnemyUnitGauge::SetVisible(bool visible) {
    // Switches the children and not the gauge's own object, which SetShown does, so the object's
    // active state is unchanged.
    if (auto o = object())
        for (const auto& child : o->children()) child->SetActive(visible);
}

void EnemyUnitGauge::Update() {
    UnitGauge::Update();
    // Without a record the bar keeps its last fill, while the base effects above still run. The
    // greying is not started in this method; it takes a call to SetDead.
    if (!enemyBattleUnitVO) return;
    SetNowValue(enemyBattleUnitVO->battle_real_hp);
    if (hpImage) hpImage->setFillAmount(Hud::Ratio(static_cast<float>(enemyBattleUnitVO->battle_real_hp),
                                                   static_cast<float>(enemyBattleUnitVO->max_hp)));
}

void EnemyUnitGauge::OnDestroy() {
    UnitGauge::OnDestroy();
    enemyBattleUnitVO.reset();
    if (faceImage) faceImage->texture = nullptr;
}

// --- SubPlayerUnitGauge --------------------------------------------------------------------

std::shared_ptr<SubPlayerUnitGauge> SubPlayerUnitGauge::Build(const std::string& name,
                                                              const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {120.0f, 50.0f});
    auto gauge = root->AddComponent<SubPlayerUnitGauge>();
    gauge->faceImage = Hud::Picture("Face", root, {-40.0f, 0.0f});
    gauge->hpImage = Hud::Fill("HP", root, {20.0f, 5.0f});
    gauge->mpImage = Hud::Fill("MP", root, {20.0f, -5.0f});
    gauge->buffLayer = Hud::Element("BuffLayer", root, {0.0f, -30.0f}, {120.0f, 30.0f});
    return gauge;
}

void SubPlayerUnitGauge::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    playerBattleUnitVO = unit;
    std::string address;
    if (unit && !unit->asset_name().empty()) {
        try {
            address = Core::AssetAddressPaths::GetCharaIconAssetAddress(unit->asset_name());
        } catch (const std::exception&) {
            address.clear();
        }
    }
    LoadFace(faceImage, address);
    ClearBuffLayer();
}

void SubPlayerUnitGauge::Update() {
    UnitGauge::Update();
    if (!playerBattleUnitVO) return;
    const auto& vo = *playerBattleUnitVO;
    SetNowValue(vo.battle_real_hp);
    if (hpImage) hpImage->setFillAmount(Hud::Ratio(static_cast<float>(vo.battle_real_hp), static_cast<float>(vo.max_hp)));
    if (mpImage) mpImage->setFillAmount(Hud::Ratio(static_cast<float>(vo.real_mp), static_cast<float>(vo.max_mp)));
    // Runs on each frame with HP at or below zero; the guard in SetDead turns the repeats into
    // no-ops.
    if (vo.battle_real_hp <= 0) SetDead();
}

void SubPlayerUnitGauge::OnDestroy() {
    UnitGauge::OnDestroy();
    playerBattleUnitVO.reset();
    if (faceImage) faceImage->texture = nullptr;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
