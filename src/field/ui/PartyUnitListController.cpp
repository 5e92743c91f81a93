/*
 * Draws up to three main parties of four units as rows of icons and plays the panel's fold
 * animations. MakePartyList fills a flat array of twelve slots, SetPartyInfo applies that array to
 * the icons, and Update refreshes the gauges while `shown` is set. Rebuilds are decided by
 * isSetHPMP, which also refills the array on its way. Rows and icons are numbered from 1, parties
 * and array slots from 0.
 */
#include "field/ui/PartyUnitListController.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/FieldIconUnitController.h"
#include "model/units/PartyVOs.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The casts keep the division in floating point, so 30 of 120 gives 0.25 rather than 0. A value
// above `max` is not clamped here: 150 of 120 gives 1.25.
float PartyUnitListController::Fraction(int value, int max) {
    if (max <= 0) return 0.0f;
    return static_cast<float>(value) / static_cast<float>(max);
}

// Icons 1 and 4 have a blue and a green of their own; 2 and 3 share the red default. Channels are
// written as bytes over 255, so 47 becomes about 0.18.
Platform::Color PartyUnitListController::PositionColor(int k) {
    switch (k) {
        case 1: return {47 / 255.0f, 92 / 255.0f, 147 / 255.0f, 1.0f};
        case 4: return {67 / 255.0f, 106 / 255.0f, 41 / 255.0f, 1.0f};
        default: return {162 / 255.0f, 46 / 255.0f, 46 / 255.0f, 1.0f};
    }
}

void PartyUnitListController::Start() {
    if (auto self = object()) _animator = self->GetComponent<Platform::Animator>();
    // Must follow the animator lookup: without an animator FadeOut only clears the flag and the
    // fold animation would not play.
    FadeOut();
    SetPartyInfo();
}

void PartyUnitListController::SetPartyButton(std::shared_ptr<Platform::Button> button) {
    _partyButton = std::move(button);
    // The old handle is dropped before the null check, so passing no button still ends the
    // previous binding.
    _click.Reset();
    if (!_partyButton) return;
    std::weak_ptr<PartyUnitListController> weak = std::static_pointer_cast<PartyUnitListController>(shared_from_this());
    _click = _partyButton->onClick.Subscribe([weak] {
        if (auto panel = weak.lock()) panel->OnClickPartyButton();
    });
}

void PartyUnitListController::OnClickPartyButton() {
    auto* se = Core::Sound::SESoundAssets::Instance();
    if (shown) {
        FadeOut();
        if (se) se->PlaySECancel();
    } else {
        FadeIn();
        if (se) se->PlaySEDecide();
    }
}

void PartyUnitListController::FadeIn() {
    shown = true;
    if (_animator) _animator->Play("FieldUnitIn");
}

void PartyUnitListController::FadeOut() {
    shown = false;
    if (_animator) _animator->Play("FieldUnitOut");
}

void PartyUnitListController::FadeInIfNeeded(int delayMilliSec) {
    if (!shown) return;
    shown = false;
    _pendingFade = PendingFade{delayMilliSec / 1000.0f, true};
}

void PartyUnitListController::FadeOutIfNeeded(int delayMilliSec) {
    if (shown) return;
    shown = true;
    _pendingFade = PendingFade{delayMilliSec / 1000.0f, false};
}

void PartyUnitListController::MakePartyList() {
    // Slots that no unit fills stay null, which SetPartyInfo takes as the sign to hide the icon.
    _PartyLists.fill(nullptr);
    auto parties = VO::PartyVOs::FindAll(static_cast<int>(VO::PartyVO::KINDS::MAIN));
    for (int p = 0; p < PARTY_NUM; ++p) {
        std::shared_ptr<VO::PartyVO> party;
        // The first party whose index matches wins, and the order of `parties` does not matter
        // otherwise.
        for (const auto& candidate : parties)
            if (candidate && candidate->index == p) {
                party = candidate;
                break;
            }
        if (!party) continue;
        int k = 0;
        for (const auto& unit : party->unitVOs()) {
            // Without this limit a fifth unit would spill into the next party's slots, and for
            // party 2 it would write slot 2 * 4 + 4 = 12, past the end of the array. A null unit
            // still advances k, so the units after it keep their places.
            if (k >= PARTY_LIMIT) break;
            _PartyLists[static_cast<size_t>(p * PARTY_LIMIT + k)] = unit;
            ++k;
        }
    }
}

std::shared_ptr<Platform::SceneObject> PartyUnitListController::Icon(int row, int k) const {
    const auto& party = row == 1 ? Party1 : row == 2 ? Party2 : Party3;
    if (!party) return nullptr;
    return ::SceneObjectExtensions::FindDeep(party, "FieldIconUnit" + std::to_string(k), true);
}

void PartyUnitListController::SetPartyInfo() {
    MakePartyList();
    ++_rebuilds;
    for (int row = 1; row <= PARTY_NUM; ++row) {
        for (int k = 1; k <= PARTY_LIMIT; ++k) {
            auto icon = Icon(row, k);
            if (!icon) continue;
            // Row 2, icon 3 reads slot (2 - 1) * 4 + (3 - 1) = 6.
            const auto& unit = _PartyLists[static_cast<size_t>((row - 1) * PARTY_LIMIT + (k - 1))];
            if (!unit) {
                icon->SetActive(false);
                continue;
            }
            icon->SetActive(true);
            if (auto controller = icon->GetComponent<FieldIconUnitController>()) controller->Unitvo(unit);
            SetupIcon(icon, unit, k);
        }
    }
}

void PartyUnitListController::SetupIcon(const std::shared_ptr<Platform::SceneObject>& icon,
                                        const std::shared_ptr<VO::UnitVO>& unit, int k) {
    if (auto face = ::SceneObjectExtensions::FindDeep(icon, "IconChara", true)) {
        // The load keeps only a weak reference to the image: a texture that arrives after the icon
        // is gone is dropped, and a null texture leaves the current face in place.
        std::weak_ptr<Platform::RawImage> image = face->GetComponent<Platform::RawImage>();
        Shared::IconLoaders::Direct(unit->FaceIconAssetAddress(), [image](std::shared_ptr<Platform::TextureAsset> texture) {
            auto target = image.lock();
            if (target && texture) target->texture = Platform::TextureAsset::Of(texture);
        });
    }
    SetHPMP(icon, *unit);
    if (auto circle = ::SceneObjectExtensions::FindDeep(icon, "PositionCircle", true))
        if (auto image = circle->GetComponent<Platform::RawImage>()) image->color = PositionColor(k);
}

void PartyUnitListController::SetHPMP(const std::shared_ptr<Platform::SceneObject>& icon, const VO::UnitVO& unit) {
    // Both gauges name their fill "Gauge", so the search goes through the root first; looking for
    // it straight from the icon could not tell HP from MP.
    auto gauge = [&icon](const char* root) -> std::shared_ptr<Platform::Image> {
        auto holder = ::SceneObjectExtensions::FindDeep(icon, root, true);
        auto fill = holder ? ::SceneObjectExtensions::FindDeep(holder, "Gauge", true) : nullptr;
        return fill ? fill->GetComponent<Platform::Image>() : nullptr;
    };
    if (auto hp = gauge("HpGaugeRoot")) hp->setFillAmount(Fraction(unit.real_hp, unit.max_hp()));
    if (auto mp = gauge("MpGaugeRoot")) mp->setFillAmount(Fraction(unit.real_mp, unit.max_mp()));
}

bool PartyUnitListController::isSetHPMP() {
    if (!shown) return false;
    auto field = FieldSceneController::Instance();
    auto player = field ? field->MyFieldPlayer() : nullptr;
    if (!player || !player->fieldActor || !player->fieldActor->object()) return false;
    const glm::vec3 at = player->fieldActor->object()->transform().localPosition();
    const bool moved = at != _beforeMyFieldPlayerPos;
    // Stored before the early return, so movement is measured from the previous check. A step from
    // x = 1 to x = 2 returns false once, and the next check at x = 2 goes on.
    _beforeMyFieldPlayerPos = at;
    if (moved) return false;
    MakePartyList();
    for (const auto& unit : _PartyLists)
        if (unit && unit->real_hp >= unit->max_hp() && unit->real_mp >= unit->max_mp()) return false;
    return true;
}

void PartyUnitListController::Update() {
    if (_pendingFade) {
        // Delays are kept in seconds: 500 ms is stored as 0.5 and runs out after about 30 frames
        // of 1/60 s.
        _pendingFade->remaining -= Platform::Time::deltaTime();
        if (_pendingFade->remaining <= 0.0f) {
            // Copied first, because the reset destroys the entry that holds the flag.
            const bool fadeIn = _pendingFade->fadeIn;
            _pendingFade.reset();
            fadeIn ? FadeIn() : FadeOut();
        }
    }
    if (isSetHPMP()) SetPartyInfo();
    // The loop below keeps the gauges current on frames without a rebuild, for example while the
    // avatar is walking.
    if (!shown) return;
    for (int row = 1; row <= PARTY_NUM; ++row)
        for (int k = 1; k <= PARTY_LIMIT; ++k) {
            const auto& unit = _PartyLists[static_cast<size_t>((row - 1) * PARTY_LIMIT + (k - 1))];
            if (!unit) continue;
            if (auto icon = Icon(row, k)) SetHPMP(icon, *unit);
        }
}

}  // namespace Quillmere::Voranth2::Scenes::Field
