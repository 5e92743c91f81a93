/*
 * Loads the notification list once and steps through it as the text scrolls. Setup fetches or
 * reuses the list and ShowFirst puts entry 0 on the band; Update drives the marquee, and the loop
 * callback set in Start moves on to the next entry. The list is shared through
 * FieldNotificationVOs, so setNextContent and OnClickButton check the index against its current
 * size.
 */
#include "field/ui/ImportantNoticeController.h"

#include "core/sound/SESoundAssets.h"
#include "model/field/FieldNotificationVO.h"
#include "net/proxies/FieldProxy.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void ImportantNoticeController::Start() {
    TextMarqueeBase::Start();
    setScrollFlg();
    std::weak_ptr<ImportantNoticeController> weak =
        std::static_pointer_cast<ImportantNoticeController>(shared_from_this());
    // The callback is stored in this object, so a strong pointer in it would form a cycle that
    // never frees the band.
    _LoopCallback = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->setNextContent();
    };
}

void ImportantNoticeController::Setup() {
    if (_isNotificationLoaded) {
        ShowFirst();
        return;
    }
    if (_loading) return;  // the fetch under way shows the list it brings
    _loading = true;
    std::weak_ptr<ImportantNoticeController> weak =
        std::static_pointer_cast<ImportantNoticeController>(shared_from_this());
    Proxy::FieldProxy().LoadNotifications().AsPromise().Done(
        [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            self->_loading = false;
            // Set for an empty list too: a later Setup then hides the band without fetching again.
            self->_isNotificationLoaded = true;
            self->ShowFirst();
        },
        // The sender has shown the failure; the band stays as it was and a later refresh
        // fetches again.
        [weak](std::exception_ptr) {
            if (auto self = weak.lock()) self->_loading = false;
        });
}

void ImportantNoticeController::ShowFirst() {
    const auto& list = VO::FieldNotificationVOs::List();
    auto self = object();
    if (list.empty() || !list.front()) {
        if (self) self->SetActive(false);
        return;
    }
    _contentIndex = 0;
    if (_content) _content->text = list.front()->content;
    if (self) self->SetActive(true);
}

void ImportantNoticeController::Update() {
    if (VO::FieldNotificationVOs::Any()) MarqueeStep();
}

void ImportantNoticeController::setNextContent() {
    const auto& list = VO::FieldNotificationVOs::List();
    if (list.empty()) return;
    // With three entries the index runs 0, 1, 2, 0. A list that has become shorter than the index
    // also starts again at 0.
    _contentIndex = _contentIndex + 1 >= static_cast<int>(list.size()) ? 0 : _contentIndex + 1;
    if (_content && list[static_cast<size_t>(_contentIndex)])
        _content->text = list[static_cast<size_t>(_contentIndex)]->content;
}

void ImportantNoticeController::OnClickButton() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    const auto& list = VO::FieldNotificationVOs::List();
    if (_contentIndex >= 0 && _contentIndex < static_cast<int>(list.size()) && list[static_cast<size_t>(_contentIndex)])
        list[static_cast<size_t>(_contentIndex)]->CallFunction();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
