#pragma once

#include <memory>
#include <vector>

#include "model/social/ChatMessageVO.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "windows/icons/ProfileFaceIcon.h"
#include "windows/icons/StampIcon.h"

namespace Quillmere::Voranth2::Scenes::Chat {

// One message row: time, sender name and face (where the row has them), and a text or a stamp.
class ChatMessageListItem : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> _textRoot;
    std::shared_ptr<Platform::Text> _contentText;
    std::shared_ptr<Platform::Text> _playerName;      // may be absent
    std::shared_ptr<Shared::ProfileFaceIcon> _faceIcon;  // may be absent
    std::shared_ptr<Shared::StampIcon> _stampIcon;
    std::shared_ptr<Platform::Text> _timeText;

    static constexpr Platform::Color kAdminColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    // A row under `parent`: the own messages' look, or everybody else's (with name and face).
    static std::shared_ptr<ChatMessageListItem> Build(const std::shared_ptr<Platform::SceneObject>& parent, bool own);

    void Initialize(std::shared_ptr<VO::ChatMessageVO> vo);
    const std::shared_ptr<VO::ChatMessageVO>& messageVO() const { return _messageVO; }
    Platform::Observable<std::shared_ptr<VO::PlayerVO>> OnClickFaceIconAsObservable() const {
        return onClickFaceIcon.AsObservable();
    }
    bool own = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VO::ChatMessageVO> _messageVO;
    Platform::Subject<std::shared_ptr<VO::PlayerVO>> onClickFaceIcon;
};

// The messages of the shown room, oldest at the top, at most 50; the view follows the newest
// while the reader is near it.
class ChatMessageList : public Platform::Component {
public:
    std::shared_ptr<Platform::ScrollRect> _scrollRect;
    const int maxItemNum = 50;
    const float scrollToLatestThreshold = 100.0f;

    static std::shared_ptr<ChatMessageList> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize(const std::vector<std::shared_ptr<VO::ChatMessageVO>>& messageVOs);
    void Add(std::shared_ptr<VO::ChatMessageVO> messageVO);
    void Clear();
    Platform::Observable<std::shared_ptr<VO::PlayerVO>> OnClickMessageFaceIconAsObservable() const {
        return onClickMessageFaceIcon.AsObservable();
    }
    // The rows, oldest first.
    std::vector<std::shared_ptr<ChatMessageListItem>> items() const;
    void Dispose() { disposables.Dispose(); }

    // The own-message look for the signed-in player's messages; operators and others the other.
    static bool UsesOwnTemplate(const VO::ChatMessageVO& vo);

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<ChatMessageListItem> CreateMessageListItem(std::shared_ptr<VO::ChatMessageVO> vo);
    void ScrollToLatestMessage();
    void ScrollToLatestMessageIfNeeded();
    std::shared_ptr<Platform::SceneObject> content() const;

    Platform::Subject<std::shared_ptr<VO::PlayerVO>> onClickMessageFaceIcon;
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Scenes::Chat
