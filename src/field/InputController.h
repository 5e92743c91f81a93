#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2 {
class FieldPlayer;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The field's touch input, as far as the shared windows lock it: a counted lock.
class InputController : public Platform::Cloneable<InputController> {
public:
    // The field's input; null outside a field.
    static std::shared_ptr<InputController> Instance();

    void Lock() { ++_locks; }
    // Nothing at 0.
    void UnLock() {
        if (_locks > 0) --_locks;
    }
    int locks() const { return _locks; }
    bool IsLocked() const { return _locks > 0; }
    // Taking input (not locked).
    bool IsReady() const { return !IsLocked(); }

    // The avatar the input drives: the own one once it exists.
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    // Walking on by itself from a previous field; cleared on a first entry.
    bool IsAutoMove = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _locks = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
