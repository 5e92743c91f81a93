#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "model/field/FieldObjectVO.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

class Gimmick;

// The field objects of the running field.
class Gimmicks {
public:
    // Loads each row's model and places it under `parent` once loaded; the loads finish in
    // any order and nobody waits for them. A model that does not load is not spawned.
    static void Create(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                       const std::shared_ptr<Platform::SceneObject>& parent);
    // The object with the row's id takes the row.
    static void Update(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState);
    // The spawned objects that still exist, in the order they were spawned.
    static std::vector<std::shared_ptr<Gimmick>> List();
    // Destroys every object and forgets them; loads still under way spawn nothing.
    static void Destroy();
    // The first object whose master row has `code`; null when none.
    static std::shared_ptr<Gimmick> GetGimmick(int code);
    // The object nearest the position (the first of equals); null when there is none.
    static std::shared_ptr<Gimmick> GetGimmickFromPosition(const glm::vec3& position);
    // The objects that are active and goals.
    static std::vector<std::shared_ptr<Gimmick>> GoalsList();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
