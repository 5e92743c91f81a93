/*
 * Builds one button per entry of `_label` and turns a click into a saved choice, a callback and a
 * moved marker. A derived class fills `_label` before calling Initialize, and SetChoiceButton can
 * mark a key only after Initialize has made the buttons. On a click the index goes into
 * `_sortType`, then the virtual OnClickDecideButton saves, runs the callback and clears the
 * markers, and last the clicked button is marked.
 */
#include "windows/dialogs/SortBase.h"

#include "core/save/SortStatus.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
// Searches direct children only and returns the first match. With `activeOnly`, a child whose own
// active flag is off is passed over.
std::shared_ptr<Platform::SceneObject> Child(const std::shared_ptr<Platform::SceneObject>& parent,
                                             const std::string& name, bool activeOnly) {
    if (!parent) return nullptr;
    for (auto& child : parent->children())
        if (child->name() == name && (!activeOnly || child->activeSelf())) return child;
    return nullptr;
}
}  // namespace

void SortBase::Dispose() {
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

void SortBase::SetMarker(const std::shared_ptr<Platform::SceneObject>& button, const TexturePtr& texture) {
    if (auto image = Child(button, "Image", false))
        if (auto raw = image->GetComponent<Platform::RawImage>()) raw->texture = texture;
}

void SortBase::Initialize(std::function<void()> onDecide) {
    _onDecide = std::move(onDecide);
    if (!_buttonBase) return;
    std::weak_ptr<SortBase> weak = std::static_pointer_cast<SortBase>(shared_from_this());
    for (int i = 0; i < static_cast<int>(_label.size()); ++i) {
        auto made = Platform::Instantiate(_buttonBase, _buttonParent, false);
        if (!made) continue;
        std::weak_ptr<Platform::SceneObject> weakButton = made;
        // The window holds its buttons, so the listener keeps both only weakly to avoid a ring of
        // owners.
        if (auto button = made->GetComponent<Platform::Button>())
            button->onClick.AddListener([weak, weakButton, i] {
                auto self = weak.lock();
                if (!self || self->destroyed() || self->mode != Mode::Opened) return;
                // Set before the call below, because an override reads it to know which key was
                // chosen.
                self->_sortType = i;
                self->OnClickDecideButton();
                // The decide action may have closed the window.
                auto buttonObject = weakButton.lock();
                if (self->destroyed() || !buttonObject || buttonObject->destroyed()) return;
                // Must follow OnClickDecideButton, which resets the marker of every living button,
                // this one included.
                SetMarker(buttonObject, self->_choiceTypeImage);
            });
        if (auto text = Child(made, "Text", true))
            if (auto label = text->GetComponent<Platform::Text>()) label->text = _label[static_cast<size_t>(i)];
        made->SetActive(true);
        _buttonList.push_back(made);
    }
}

// Only adds a mark; earlier marks are cleared in OnClickDecideButton.
void SortBase::SetChoiceButton(int type) {
    if (type < 0 || type >= static_cast<int>(_buttonList.size())) {
        Platform::Log::Warning("no sort key button " + std::to_string(type));
        return;
    }
    SetMarker(_buttonList[static_cast<size_t>(type)], _choiceTypeImage);
}

void SortBase::OnClickDecideButton() {
    Core::LocalSaveData::SortStatus::Instance().Save();
    std::weak_ptr<SortBase> weak = std::static_pointer_cast<SortBase>(shared_from_this());
    // A local copy keeps the callback alive while it runs, even if it destroys the window that
    // holds the member.
    const auto onDecide = _onDecide;
    if (onDecide) onDecide();
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    for (auto& button : _buttonList)
        if (Platform::IsAlive(button)) SetMarker(button, _notChoiceTypeImage);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
