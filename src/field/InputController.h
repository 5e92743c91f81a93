#pragma once

#include <memory>

#include "platform/scene/Component.h"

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _locks = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
