#pragma once

namespace Quillmere::Voranth2 {

// The avatars of the field, following the field-player registry.
class FieldPlayers {
public:
    // Creates, updates and removes avatars from the registry; only while the field accepts
    // entries.
    static void UpdateEntry();
    static void Destroy();
};

}  // namespace Quillmere::Voranth2
