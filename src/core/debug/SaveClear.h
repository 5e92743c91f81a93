#pragma once

#include "platform/scene/Component.h"

namespace Quillmere::Core::LocalDebug {

// Two tester actions bound to buttons: forget an unfinished solo expedition, or, after a
// confirmation, every entry of the key-value store.
class SaveClear : public Platform::Cloneable<SaveClear> {
public:
    static constexpr const char* kSoloSaveKey = "Quillmere.Battle.Solo.SaveData";

    void ClearSave();
    void ClearAllSaveData();
};

}  // namespace Quillmere::Core::LocalDebug
