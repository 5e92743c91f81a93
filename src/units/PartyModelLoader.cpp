/*
 * Defers a slot's model load to a task posted on the main loop, which holds the loader weakly and
 * drops the load if the loader was destroyed in between.
 */
#include "units/PartyModelLoader.h"

#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Party {

const std::vector<Common::UnitConstants::AnimState>& PartyModelLoader::motionList() {
    static const std::vector<AnimState> list{AnimState::start, AnimState::attack_1, AnimState::attack_normal,
                                             AnimState::cure};
    return list;
}

PartyModelLoader::PartyModelLoader() : Cloneable(Steps{.tapGesture = true}) {}

void PartyModelLoader::LoadModelAction(std::shared_ptr<VO::UnitVO> vo) {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Platform::Loop::Instance().Post([weak, vo] {
        auto self = std::static_pointer_cast<PartyModelLoader>(weak.lock());
        if (self && !self->destroyed()) self->Load(vo, nullptr);
    });
}

void PartyModelLoader::LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void(int)> callback, int idx) {
    _callback = std::move(callback);
    _index = idx;
    LoadModelAction(std::move(vo));
}

void PartyModelLoader::DestroyModel(std::function<void()> callback) {
    // Sweep runs whether or not DestroyCurrent found a model, and after the callback, so the
    // callback must not count on the sweep being done.
    if (DestroyCurrent() && callback) callback();
    Sweep();
}

}  // namespace Quillmere::Voranth2::Scenes::Party
