/*
 * Adds menu behaviour to the model stage: greetings on tap, a cheer with a follow-up, and hair and
 * weapon changes. Loading goes to the inherited Load, and the other calls work on the current
 * actor, so without one they change no model.
 */
#include "units/UnitMenuModelLoader.h"

#include <algorithm>

#include "core/util/RandomGenerator.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

const std::vector<Common::UnitConstants::AnimState>& UnitMenuModelLoader::motionList() {
    static const std::vector<AnimState> list{AnimState::bow,   AnimState::point, AnimState::wave,
                                             AnimState::dada,  AnimState::happy, AnimState::bashfully};
    return list;
}

UnitMenuModelLoader::UnitMenuModelLoader()
    : Cloneable(Steps{.dropStale = true,
                      .overlapCheck = true,
                      .quality = true,
                      .startMotion = true,
                      .runCallback = true,
                      .tapGesture = true,
                      .greetOnTap = true,
                      .dragTurns = true}) {}

void UnitMenuModelLoader::LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) {
    Load(std::move(vo), std::move(callback));
}

void UnitMenuModelLoader::DestroyModel() {
    DestroyCurrent();
    Sweep();
}

void UnitMenuModelLoader::PlayHappyMotion(std::function<void()> callback) {
    // Without a model (not loaded yet, or failed) there is no motion to wait for.
    if (!actor()) {
        _callback = nullptr;
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Play(AnimState::cheer, [weak] {
        auto self = std::static_pointer_cast<UnitMenuModelLoader>(weak.lock());
        if (self && !self->destroyed()) self->PlayEndHappy();
    });
}

void UnitMenuModelLoader::PlayEndHappy() {
    // The callback is moved out before it runs, so it runs once, and a new cheer started from
    // inside it can store its own follow-up without losing it.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

// The colour is not kept here: without an actor the call has no effect, so it has to come after
// the model is there.
void UnitMenuModelLoader::SetHairColor(const glm::vec4& newColor) {
    if (auto a = actor()) a->SetHairColor(newColor);
}

void UnitMenuModelLoader::ResetHairColor() {
    if (auto a = actor()) a->ResetHairColor();
}

void UnitMenuModelLoader::weaponModelSet(const VO::UnitVO& vo) {
    if (auto a = actor()) a->ChangeWeaponModel(vo.weapon_asset_name());
}

void UnitMenuModelLoader::TappedHandle() {
    if (!actor() || !_unitVO) return;
    const int n = std::min(_unitVO->grade, static_cast<int>(motionList().size()));
    // Grade 3 draws from indices 0 to 2, that is bow, point or wave; grades above 6 are capped by
    // the list size, and a grade of 0 or less falls back to bow. This relies on Range excluding
    // its upper bound, since index 6 would run past the list.
    const auto i = n > 0 ? Core::Util::RandomGenerator::Current().Range(0, n) : 0;
    Play(motionList()[static_cast<size_t>(i)]);
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
