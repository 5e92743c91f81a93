#pragma once

#include <memory>

#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field's HUD. Only its chase-cancel button lives here so far.
class FieldUIManager : public Platform::Cloneable<FieldUIManager> {
public:
    // The field's HUD; null outside a field.
    static std::shared_ptr<FieldUIManager> Instance();

    std::shared_ptr<Platform::Button> _chaiseCancelButton;

    FieldUIManager() = default;
    FieldUIManager(const FieldUIManager& o) : Platform::Cloneable<FieldUIManager>(o), _chaiseCancelButton(o._chaiseCancelButton) {}

    // Shows the chase-cancel button; its click hides it and clears the chase target.
    void SetUpChaiseButton();

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_chaiseCancelButton); }

private:
    Platform::HookHandle _cancelClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
