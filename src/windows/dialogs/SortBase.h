#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RawImage.h"
#include "windows/core/WindowBase.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// A window with a column of sort keys made from labels, the chosen one marked. A click on a
// key decides at once.
class SortBase : public Platform::Cloneable<SortBase, WindowBase> {
public:
    // The template of one key button, with the children "Text" (its label) and "Image" (its marker).
    std::shared_ptr<Platform::SceneObject> _buttonBase;
    std::shared_ptr<Platform::SceneObject> _buttonParent;
    TexturePtr _choiceTypeImage;
    TexturePtr _notChoiceTypeImage;

    SortBase() = default;
    SortBase(const SortBase& o)
        : Platform::Cloneable<SortBase, WindowBase>(o), _buttonBase(o._buttonBase), _buttonParent(o._buttonParent),
          _choiceTypeImage(o._choiceTypeImage), _notChoiceTypeImage(o._notChoiceTypeImage) {}

    void Dispose() override;
    virtual void Initialize(std::function<void()> onDecide);
    virtual void OnClickDecideButton();
    // Marks the key at `type`; nothing (logged) for an index without a key.
    void SetChoiceButton(int type);
    void OnClickCloseButton() { AnimationClose(); }

    const std::vector<std::shared_ptr<Platform::SceneObject>>& buttons() const { return _buttonList; }
    int sortType() const { return _sortType; }

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_buttonBase);
        map.Remap(_buttonParent);
    }
    static void SetMarker(const std::shared_ptr<Platform::SceneObject>& button, const TexturePtr& texture);

    std::function<void()> _onDecide;
    int _sortType = 0;
    std::vector<std::string> _label;
    std::vector<std::shared_ptr<Platform::SceneObject>> _buttonList;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
