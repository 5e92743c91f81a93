#pragma once

#include <memory>
#include <vector>

#include "model/field/FieldObjectVO.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The spawned field objects of the running field, by their data. The objects themselves and
// what working them does come later; the registry keeps their data so updates find them.
class Gimmicks {
public:
    static void Create(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                       const std::shared_ptr<Platform::SceneObject>& parent);
    // The spawned object with the same id takes the new data.
    static void Update(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState);
    static const std::vector<std::shared_ptr<VO::FieldObjectVO>>& List();
    static void Destroy();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
