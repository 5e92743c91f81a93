/*
 * Fills the result panel and closes it on a background tap. Each setter writes the title, hides
 * both rows and shows again those with a gain above 0. Neither activates the panel: that is left
 * to the caller.
 */
#include "units/GradeUpResultController.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
void Say(const std::shared_ptr<Platform::Text>& label, const std::string& text) {
    if (Platform::IsAlive(label)) label->text = text;
}
}  // namespace

void GradeUpResultController::Awake() {
    if (!Platform::IsAlive(_backGround)) return;
    // Held weakly, since the background button stored in this component keeps the closure.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    _bindings.push_back(_backGround->onClick.Subscribe([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (auto o = self->object()) o->SetActive(false);
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
    }));
}

void GradeUpResultController::HideRows() {
    Show(_p_pointObject, false);
    Show(_e_pointObject, false);
}

void GradeUpResultController::SetGradeUpResult(int ap, int ep) {
    Say(_titleText, GET_PRESENT);
    // The panel is reused, so old rows must go first: (3, 0) after (2, 5) would otherwise still
    // show "+5".
    HideRows();
    if (ap > 0) {
        Show(_p_pointObject, true);
        Say(_p_pointText, "+" + std::to_string(ap));
    }
    if (ep > 0) {
        Show(_e_pointObject, true);
        Say(_e_pointText, "+" + std::to_string(ep));
    }
}

void GradeUpResultController::SetAbilityPointResult(int ap) {
    Say(_titleText, GET_ABILITY_POINT);
    HideRows();
    if (ap > 0) {
        Show(_p_pointObject, true);
        Say(_p_pointText, "+" + std::to_string(ap));
    }
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
