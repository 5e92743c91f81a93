#include "field/scene/Gimmicks.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::vector<std::shared_ptr<VO::FieldObjectVO>>& Spawned() {
    static std::vector<std::shared_ptr<VO::FieldObjectVO>> list;
    return list;
}
}  // namespace

void Gimmicks::Create(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                      const std::shared_ptr<Platform::SceneObject>&) {
    for (const auto& vo : vos)
        if (vo) Spawned().push_back(vo);
}

void Gimmicks::Update(const std::shared_ptr<VO::FieldObjectVO>& vo, bool) {
    if (!vo) return;
    for (auto& held : Spawned())
        if (held->id == vo->id) held = vo;
}

const std::vector<std::shared_ptr<VO::FieldObjectVO>>& Gimmicks::List() { return Spawned(); }

void Gimmicks::Destroy() { Spawned().clear(); }

}  // namespace Quillmere::Voranth2::Scenes::Field
