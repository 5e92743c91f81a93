/*
 * Puts a field's name on an area button and forwards its taps. A tap runs the callback with the
 * field, lights the select frame and plays the decide sound, in that order. A null field gives an
 * empty title and is passed on as null.
 */
#include "windows/icons/QuestIconController.h"

#include "core/sound/SESoundAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void QuestIconController::Initilize(const std::shared_ptr<VO::FieldMasterVO>& field, Callback callback) {
    _callback = std::move(callback);
    if (Platform::IsAlive(_title)) _title->text = field ? field->name : std::string();
    if (!Platform::IsAlive(_button)) return;
    std::weak_ptr<QuestIconController> self = std::static_pointer_cast<QuestIconController>(shared_from_this());
    _taps.push_back(_button->onClick.Subscribe([self, field] {
        auto icon = self.lock();
        if (!icon || icon->destroyed()) return;
        const auto callback = icon->_callback;
        if (callback) callback(field);
        // Checked again because the callback may have destroyed the icon. Lighting the frame last
        // also lets the callback clear the frames of the icons, this one included, without losing
        // the new selection.
        if (!icon->destroyed()) icon->EnableSelectFrame();
        if (auto se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    }));
}

void QuestIconController::EnableSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(true);
}
void QuestIconController::DisabeSelectFrame() {
    if (Platform::IsAlive(_selectFrame)) _selectFrame->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
