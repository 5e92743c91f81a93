/*
 * Draws a room's messages as rows in a scrolling list. The list makes a new row for each message,
 * picks its look by sender, then stacks all rows and sizes the content to fit. The rows are not
 * stored apart: they are read back from the content's children, whose order is the order of the
 * messages. A tap on a face goes from the icon to its row, which sends out the player, and the
 * list passes that on to its own subscribers.
 */
#include "social/chat/ChatMessageList.h"

#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/PlayerState.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "social/SocialUi.h"

namespace Quillmere::Voranth2::Scenes::Chat {

namespace {
// Serves as both the height of a row and the step from one row to the next, so rows touch without
// overlapping.
constexpr float kRowHeight = 90.0f;
}

// --- row ------------------------------------------------------------------------------

std::shared_ptr<ChatMessageListItem> ChatMessageListItem::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                bool own) {
    auto row = SocialUi::Element(own ? "MyMessage" : "OtherMessage", parent, {0.0f, 0.0f}, {700.0f, kRowHeight});
    // Made whole before its components wake.
    row->SetActive(false);
    auto item = row->AddComponent<ChatMessageListItem>();
    item->own = own;
    item->_timeText = SocialUi::Label("Time", row, {own ? -300.0f : 300.0f, -30.0f});
    item->_textRoot = SocialUi::Element("TextBalloon", row, {0.0f, 0.0f}, {460.0f, 70.0f});
    item->_contentText = SocialUi::Label("Content", item->_textRoot);
    auto stamp = SocialUi::Element("Stamp", row, {0.0f, 0.0f}, {80.0f, 80.0f});
    stamp->AddComponent<Platform::RawImage>()->raycastTarget = false;
    item->_stampIcon = stamp->AddComponent<Shared::StampIcon>();
    // Own rows get neither name nor face, so those two fields stay null and the code that uses
    // them checks first.
    if (!own) {
        item->_playerName = SocialUi::Label("PlayerName", row, {-120.0f, 30.0f});
        auto face = SocialUi::Element("FaceIcon", row, {-300.0f, 0.0f}, {80.0f, 80.0f});
        auto icon = face->AddComponent<Shared::ProfileFaceIcon>();
        icon->_iconRawImage = face->AddComponent<Platform::RawImage>();
        icon->_button = face->AddComponent<Platform::Button>();
        item->_faceIcon = icon;
    }
    // Activated last because Awake looks at the face icon to decide whether to listen for clicks.
    row->SetActive(true);
    return item;
}

void ChatMessageListItem::Awake() {
    if (!_faceIcon) return;
    // A strong pointer would make a ring: the row holds the icon, the icon its listener, and the
    // listener the row.
    std::weak_ptr<ChatMessageListItem> weak = std::static_pointer_cast<ChatMessageListItem>(shared_from_this());
    _faceIcon->onClick().AddListener([weak] {
        auto self = weak.lock();
        // The message is read at the time of the tap, so it may be set after this listener is
        // added. Operators' faces do not respond.
        if (!self || self->destroyed() || !self->_messageVO || self->_messageVO->admin) return;
        self->onClickFaceIcon.OnNext(self->_messageVO->send_player);
    });
}

// Tells subscribers that no more clicks will come from this row.
void ChatMessageListItem::OnDestroy() { onClickFaceIcon.OnCompleted(); }

// Meant for one message per row: the operator colour is set but never set back, and a sender
// without a picture leaves the face as it was. A null message is stored, which turns clicks off,
// and leaves the visible parts unchanged.
void ChatMessageListItem::Initialize(std::shared_ptr<VO::ChatMessageVO> vo) {
    _messageVO = std::move(vo);
    if (!_messageVO) return;
    const auto& m = *_messageVO;
    if (_timeText) _timeText->text = m.display_time();
    if (_playerName) {
        _playerName->text = m.display_name();
        if (m.admin) _playerName->color = kAdminColor;
    }
    if (_faceIcon) {
        const auto sender = m.send_player;
        const bool admin = m.admin;
        // The lookup runs inside FaceAsset, so a throwing master data query costs only the picture
        // and the rest of the row is still filled.
        const std::string asset = SocialUi::FaceAsset([admin, sender] {
            if (admin) {
                auto unit = VO::MasterVO::PickAdminMessageUnitMasterVO();
                return unit ? unit->asset_name : std::string();
            }
            return sender ? sender->favorite_unit_asset_name() : std::string();
        });
        // A sender without a unit row shows no face.
        if (!asset.empty()) _faceIcon->SetUnitFaceIcon(asset);
    }
    const bool text = VO::MessageKindExtensions::IsText(m.kind);
    if (_textRoot) _textRoot->SetActive(text);
    // Exactly one of the balloon and the stamp is shown, whichever fits the message kind.
    if (_stampIcon && _stampIcon->object()) _stampIcon->object()->SetActive(!text);
    if (text) {
        if (_contentText) {
            _contentText->text = m.content;
            if (m.admin) _contentText->color = kAdminColor;
        }
    } else if (_stampIcon) {
        // A stamp the master data does not know shows the icon without a picture.
        std::shared_ptr<VO::StampMasterVO> stamp;
        try {
            // For a stamp message the content is the key into the master data, not words to show.
            stamp = VO::MasterVO::GetStampMasterVO(m.content);
        } catch (const std::exception&) {
        }
        _stampIcon->stampMasterVO(stamp);
    }
}

// --- list -----------------------------------------------------------------------------

std::shared_ptr<ChatMessageList> ChatMessageList::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("MessageList", parent, {0.0f, 20.0f}, {760.0f, 440.0f});
    // Kept inactive until the scroll view has its viewport and content and the list has its scroll
    // view.
    root->SetActive(false);
    root->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto viewport = SocialUi::Element("Viewport", root, {0.0f, 0.0f}, {760.0f, 440.0f});
    // Starts with no height; each added row sets it anew.
    auto content = SocialUi::Element("Content", viewport, {0.0f, 0.0f}, {760.0f, 0.0f});
    auto scroll = root->AddComponent<Platform::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::RectTransform>();
    scroll->content = content->GetComponent<Platform::RectTransform>();
    scroll->horizontal = false;
    auto list = root->AddComponent<ChatMessageList>();
    list->_scrollRect = scroll;
    root->SetActive(true);
    return list;
}

std::shared_ptr<Platform::SceneObject> ChatMessageList::content() const {
    auto rect = _scrollRect ? _scrollRect->content.get() : nullptr;
    return rect ? rect->object() : nullptr;
}

// Rows come in child order, which is the order they were created in, so the first is the oldest.
// Without a scroll view or content the result is empty.
std::vector<std::shared_ptr<ChatMessageListItem>> ChatMessageList::items() const {
    std::vector<std::shared_ptr<ChatMessageListItem>> rows;
    if (auto c = content())
        for (const auto& child : c->children())
            if (auto row = child->GetComponent<ChatMessageListItem>(); row && !child->destroyed()) rows.push_back(row);
    return rows;
}

bool ChatMessageList::UsesOwnTemplate(const VO::ChatMessageVO& vo) {
    const auto& me = VO::PlayerState::MyPlayer();
    // A message without a sender counts as id 0.
    const int sender = vo.send_player ? vo.send_player->id : 0;
    // The operator flag outweighs the id, so an operator message never takes the own look, even
    // when it carries the signed-in player's id.
    return !vo.admin && me && sender == me->id;
}

void ChatMessageList::Initialize(const std::vector<std::shared_ptr<VO::ChatMessageVO>>& messageVOs) {
    Clear();
    const size_t n = std::min(messageVOs.size(), static_cast<size_t>(maxItemNum));
    // Expects the newest message first and walks backwards, so that the newest is created last and
    // lands at the bottom. Of 60 messages, indexes 49 down to 0 become rows and the ten oldest are
    // left out.
    for (size_t i = n; i-- > 0;) CreateMessageListItem(messageVOs[i]);
    ScrollToLatestMessage();
}

void ChatMessageList::Add(std::shared_ptr<VO::ChatMessageVO> messageVO) {
    auto rows = items();
    // The oldest row goes before the new one is made, so the list stays at its limit: with 50 rows
    // the first is removed and the new one becomes the 50th. It is destroyed at once so that the
    // placing below no longer counts it.
    if (static_cast<int>(rows.size()) >= maxItemNum && !rows.empty())
        if (auto o = rows.front()->object()) Platform::DestroyImmediate(o);
    CreateMessageListItem(std::move(messageVO));
    ScrollToLatestMessageIfNeeded();
}

void ChatMessageList::Clear() {
    // The loop runs over a copy of the row pointers, so destroying the objects does not disturb
    // it.
    for (const auto& row : items())
        if (auto o = row->object()) Platform::DestroyImmediate(o);
}

std::shared_ptr<ChatMessageListItem> ChatMessageList::CreateMessageListItem(std::shared_ptr<VO::ChatMessageVO> vo) {
    auto c = content();
    if (!c || !vo) return nullptr;
    auto row = ChatMessageListItem::Build(c, UsesOwnTemplate(*vo));
    row->Initialize(vo);
    std::weak_ptr<ChatMessageList> weak = std::static_pointer_cast<ChatMessageList>(shared_from_this());
    // The subscription holds the list weakly and is kept in the list's disposables until Dispose.
    disposables.Add(row->OnClickFaceIconAsObservable().Subscribe([weak](const std::shared_ptr<VO::PlayerVO>& player) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->onClickMessageFaceIcon.OnNext(player);
    }));
    // The rows stack downwards; the content grows with them.
    const auto rows = items();
    // Every row is placed again, since the removal of the oldest moves all the others up. With
    // three rows the offsets are 0, -90 and -180, and the content becomes 270 high.
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto rect = rows[i]->object()->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, -kRowHeight * static_cast<float>(i)};
    if (auto rect = c->GetComponent<Platform::RectTransform>()) rect->sizeDelta.y = kRowHeight * static_cast<float>(rows.size());
    return row;
}

void ChatMessageList::ScrollToLatestMessage() {
    // Zero is the bottom end of the scroll range, where the newest row lies.
    if (_scrollRect) _scrollRect->setVerticalNormalizedPosition(0.0f);
}

void ChatMessageList::ScrollToLatestMessageIfNeeded() {
    auto rect = _scrollRect ? _scrollRect->content.get() : nullptr;
    if (!rect) return;
    // Only a content offset of up to 100 either way triggers the jump: at 90 the view goes to the
    // newest row, at 150 it stays where the reader left it.
    if (std::abs(rect->anchoredPosition.y) <= scrollToLatestThreshold) ScrollToLatestMessage();
}

}  // namespace Quillmere::Voranth2::Scenes::Chat
