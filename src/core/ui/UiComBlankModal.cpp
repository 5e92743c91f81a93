/*
 * Show replaces the current modal with a fresh copy of the template, and Hide stops the spinner
 * and destroys the modal. The shared _dialog reference links these static calls to the object that
 * StartSpinner works on.
 */
#include "core/ui/UiComBlankModal.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Core {

void UiComBlankModal::Show(const std::string& a_message, std::shared_ptr<Platform::SceneObject> a_canvas) {
    if (auto shown = _dialog.get()) {
        Platform::Destroy(shown);
        _dialog.reset();
    }
    auto templateObject = Platform::Resources::Load(kTemplatePath);
    if (!templateObject) {
        Platform::Log::Error(std::string("the blank modal's template is missing: ") + kTemplatePath);
        return;
    }
    auto copy = Platform::Instantiate(templateObject);
    if (!copy) return;
    // Set before StartSpinner, which searches this object for its text. It also lets Hide destroy
    // a copy that has no modal component.
    _dialog = copy;
    auto modal = copy->GetComponent<UiComBlankModal>();
    if (!modal) return;
    modal->_message = a_message;
    if (!a_canvas) a_canvas = Platform::SceneManager::Instance().FindTopLevel("Canvas");
    copy->SetParent(a_canvas, false);
    modal->StartSpinner();
}

void UiComBlankModal::Hide() {
    auto shown = _dialog.get();
    if (!shown) return;
    if (auto modal = shown->GetComponent<UiComBlankModal>()) modal->StopAnimate();
    Platform::Destroy(shown);
    _dialog.reset();
}

void UiComBlankModal::StartSpinner() {
    if (auto shown = _dialog.get()) mainText = SceneObjectExtensions::FindDeep<Platform::Text>(shown, "MainText");
    spinnerRoutine = StartCoroutine(Spin());
}

Platform::Routine UiComBlankModal::Spin() {
    for (int counter = 0;; ++counter) {
        // The message is read again on each step, so a SetMainText call shows up at the next one.
        // A counter of 5 gives 5 % 4 = 1, the " /" frame.
        if (auto text = mainText.get()) text->text = _message + animationStr[static_cast<size_t>(counter % 4)];
        co_await Platform::WaitForSeconds(0.1);
    }
}

void UiComBlankModal::StopAnimate() {
    if (spinnerRoutine) StopCoroutine(spinnerRoutine);
}

}  // namespace Quillmere::Core
