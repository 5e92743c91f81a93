#pragma once

#include <memory>

#include "field/ui/TextMarqueeBase.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field-notification band: the server's notifications one per pass, in the server's
// order; a tap runs the shown one's link. Hidden while there are none.
class ImportantNoticeController : public TextMarqueeBase {
public:
    std::shared_ptr<Platform::Text> _content;

    // Fetches the notifications the first time, then shows the first one or hides the band.
    void Setup();
    void setScrollFlg() override { _scrollFlag = true; }
    void OnClickButton() override;
    void setNextContent();

    bool notificationLoaded() const { return _isNotificationLoaded; }
    int contentIndex() const { return _contentIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFirst();

    bool _isNotificationLoaded = false;
    // A fetch is under way: a second Setup waits for it instead of sending again.
    bool _loading = false;
    int _contentIndex = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
