#pragma once

#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Scenes::Field {

// What the field socket reports, handed to the running field scene and its avatars.
class FieldNetEvents : public NetField {
public:
    int64_t currentFieldId() override;
    bool HasCurrentField() override;
    void SetLeaved() override;
    void DebugCheered(int fromPlayerId) override;
    void UpdateFieldPlayers() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
