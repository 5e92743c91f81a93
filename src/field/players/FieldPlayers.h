#pragma once

#include <memory>
#include <vector>

#include "model/field/FieldPlayerVO.h"

namespace Quillmere::Voranth2 {

class FieldPlayer;

// The avatars of the current field, following the field-player registry.
class FieldPlayers {
public:
    // Other players' avatars admitted at most; the own one always is.
    static constexpr size_t MaxPlayerNum = 50;

    static std::vector<std::shared_ptr<FieldPlayer>>& List();
    // Creates avatars for new rows, nearest first, and sends those whose row is gone away;
    // only while the field accepts entries.
    static void UpdateEntry();
    static std::shared_ptr<FieldPlayer> GetMyFieldPlayer();
    static std::shared_ptr<FieldPlayer> FindById(int id);
    static bool Exists(const std::shared_ptr<VO::FieldPlayerVO>& vo);
    static void RemovePlayer();
    static void Destroy();
};

}  // namespace Quillmere::Voranth2
