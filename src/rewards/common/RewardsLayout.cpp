/*
 * Builds the named scene objects that reward screens are put together from. Each helper starts
 * from Box, which gives an object its RectTransform, position and size, then adds components and
 * returns the part the caller goes on to use. Some child names matter beyond this code, since a
 * screen may look a child up by name, as with "IconNotice".
 */
#include "rewards/common/RewardsLayout.h"

#include "field/ui/PlayerInfoController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Rewards::Layout {

using Platform::SceneObject;

Obj Box(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size) {
    // A null parent creates the object without one.
    auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const Obj& parent, glm::vec2 at, const std::string& text) {
    auto t = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    // Text lets taps through, so a caption does not block the button or toggle it lies on.
    t->raycastTarget = false;
    t->text = text;
    return t;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption) {
    auto o = Box(name, parent, at, size);
    // The caption ignores taps, so this image is the surface that takes them.
    o->AddComponent<Platform::Image>();
    if (!caption.empty()) Label("Text", o, {}, caption);
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Toggle> MakeToggle(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption, bool on) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();
    Label("Text", o, {}, caption);
    // Offset by half the size, which puts the badge on the top right corner: (90, 30) for a tab of
    // 180 by 60. It stays hidden until a screen finds something to announce.
    auto notice = Box("IconNotice", o, {size.x / 2, size.y / 2}, {20, 20});
    notice->SetActive(false);
    auto toggle = o->AddComponent<Platform::Toggle>();
    // Sets the starting state without raising onValueChanged.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

std::shared_ptr<Shared::ItemIconManager> ItemIcon(const std::string& name, const Obj& parent, glm::vec2 at) {
    auto o = Box(name, parent, at, {100, 100});
    Shared::ItemIconTextureAssets::AddTo(o);
    auto icon = o->AddComponent<Shared::ItemIconManager>();
    // Makes one picture layer the size of the icon that lets taps through. Base, icon and frame
    // all cover the same 100 by 100 square.
    auto picture = [&](const char* n) {
        auto image = Box(n, o, {}, {100, 100})->AddComponent<Platform::RawImage>();
        image->raycastTarget = false;
        return image;
    };
    icon->baseImage = picture("IconBaseRound");
    icon->iconImage = picture("Icon");
    icon->frameImage = picture("Frame");
    icon->itemName = Label("Name", o, {0, -60});
    icon->itemNum = Label("Num", o, {30, -30});
    icon->selectFrame = Box("SelectFrame", o, {}, {100, 100});
    icon->selectFrame->SetActive(false);
    return icon;
}

// Only lays out the panel and hands the widgets to its controller; the texts stay empty until the
// controller fills them.
std::shared_ptr<Field::PlayerInfoController> PlayerPanel(const Obj& parent, glm::vec2 at) {
    auto o = Box("PlayerInfo", parent, at, {400, 80});
    auto panel = o->AddComponent<Field::PlayerInfoController>();
    panel->PlayerIcon = Box("PlayerIcon", o, {-160, 0}, {60, 60})->AddComponent<Platform::RawImage>();
    panel->PlayerIcon->raycastTarget = false;
    panel->PlayerRank = Label("PlayerRank", o, {-80, 20});
    panel->PlayerName = Label("PlayerName", o, {40, 20});
    panel->PlayerExpText = Label("PlayerExpText", o, {40, -20});
    panel->PlayerExpBar = Box("PlayerExpBar", o, {40, -35}, {200, 8})->AddComponent<Platform::Image>();
    panel->PlayerExpBar->raycastTarget = false;
    return panel;
}

// Returns the content object and not the view around it, because rows have to be parented to the
// part that scrolls.
Obj ScrollContent(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size) {
    auto view = Box(name, parent, at, size);
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    auto content = Box("Content", view, {0, 0}, {size.x, 0});
    auto rect = content->GetComponent<Platform::RectTransform>();
    // Anchors and pivot sit at the top left, so the content hangs from the view's upper edge and
    // any added height extends downwards.
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    scroll->content = rect;
    return content;
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards::Layout
