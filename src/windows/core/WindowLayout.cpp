/*
 * Assembles the window layer and its template windows from plain scene objects, and reports which
 * template slots are still empty. Small helpers make rectangles, labels and buttons; Build
 * combines them and stores the finished window components in slots of the WindowManager on the
 * layer. The window classes copy these templates and look parts up by object name, so names such
 * as "MainText" or "YesButton" are a contract with that code. MissingTemplates reads the slots
 * back through the live manager, so it needs a layer in the loaded scenes.
 */
#include "windows/core/WindowLayout.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowModal.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/DialogTemplates.h"
#include "windows/dialogs/UnitSortWindow.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
using Platform::SceneObject;

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                     glm::vec2 position, glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                      glm::vec2 position, glm::vec2 size, int fontSize) {
    auto text = Element(name, parent, position, size)->AddComponent<Platform::Text>();
    text->fontSize = fontSize;
    // Labels take no raycasts, so a touch on a button's caption reaches the button's own image
    // instead of stopping at the text.
    text->raycastTarget = false;
    return text;
}

void AddButton(const std::string& name, const std::string& label, const std::shared_ptr<SceneObject>& parent,
               glm::vec2 position) {
    auto button = Element(name, parent, position, {240.0f, 80.0f});
    button->AddComponent<Platform::Image>();
    button->AddComponent<Platform::Button>();
    // The caption child must be called "Text": YesNoWindow finds a button by its name and then
    // searches below it for that child to relabel it.
    Label("Text", button, {0.0f, 0.0f}, {240.0f, 80.0f}, 28)->text = label;
}

// The frame, title and message every message window shares.
std::shared_ptr<SceneObject> Frame(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
    auto root = Element(name, parent, {0.0f, 0.0f}, {592.0f, 472.0f});
    root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Platform::Image>();
    Label("TitleText", root, {0.0f, 180.0f}, {520.0f, 48.0f}, 32);
    // The message starts at zero size and gets its extent from the fitter. FollowMessageSize
    // measures this rectangle, so for windows that call it the root's 592 by 472 is only a
    // starting size.
    auto message = Label("MainText", root, {0.0f, 20.0f}, {0.0f, 0.0f}, 28);
    message->object()->AddComponent<Platform::ContentSizeFitter>();
    return root;
}
}  // namespace

std::shared_ptr<SceneObject> WindowLayout::Build(const std::shared_ptr<SceneObject>& parent) {
    auto layer = SceneObject::Create("WindowManager", parent);
    auto manager = layer->AddComponent<WindowManager>();

    // The holder stands beside the layer, not below it: IsOpenAnyWindow counts the layer's
    // children, so anything placed there would count as an open window. Being inactive, it also
    // keeps the templates off the screen.
    auto templates = SceneObject::Create("WindowTemplates", parent);
    templates->SetActive(false);

    auto yesNo = Frame("YesNoWindow", templates);
    auto background = SceneObject::Create("FullScreenBackground", yesNo);
    background->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 1.0f};
    // Frame has already added the title and message, so the background must become the first
    // sibling to be drawn behind them. It stays off until YesNoWindow::Initialize is asked for it.
    background->SetAsFirstSibling();
    background->SetActive(false);
    AddButton("YesButton", "はい", yesNo, {-150.0f, -160.0f});
    AddButton("NoButton", "いいえ", yesNo, {150.0f, -160.0f});
    manager->_yesNoWindowTemplate = yesNo->AddComponent<YesNoWindow>();

    auto confirm = Frame("ConfirmWindow", templates);
    AddButton("CloseButton", "OK", confirm, {0.0f, -160.0f});
    manager->_confirmWindowTemplate = confirm->AddComponent<ConfirmWindow>();

    auto modal = SceneObject::Create("FullscreenModal", templates);
    // WindowModal::Show leaves the colour alone, so this value is the dimming of a backdrop shown
    // without animation. The animated fade uses kDimmed in WindowModal.cpp, which holds the same
    // value; change both together.
    modal->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    manager->_fullscreenModalTemplate = modal->AddComponent<WindowModal>();

    // The unit sort window: its key buttons are made from the inactive key template
    // into the column, one per key.
    auto sort = Element("UnitSortWindow", templates, {0.0f, 0.0f}, {400.0f, 600.0f});
    sort->AddComponent<Platform::CanvasGroup>();
    sort->AddComponent<Platform::Image>();
    auto column = Element("SortKeys", sort, {0.0f, 0.0f}, {360.0f, 560.0f});
    auto keys = column->AddComponent<Platform::VerticalLayoutGroup>();
    // While the keys stay 40 high, 12 rows take 12 * 40 + 11 * 6 = 546 of the column's 560; a
    // thirteenth would need 592.
    keys->spacing = 6.0f;
    keys->childAlignment = Platform::TextAnchor::UpperCenter;
    // The key template is a child of the window, not of the column, so it takes no row in the
    // layout group.
    auto key = Element("SortKeyButton", sort, {0.0f, 0.0f}, {320.0f, 40.0f});
    key->AddComponent<Platform::Image>();
    key->AddComponent<Platform::Button>();
    Label("Text", key, {0.0f, 0.0f}, {280.0f, 40.0f}, 24);
    Element("Image", key, {-140.0f, 0.0f}, {32.0f, 32.0f})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    key->SetActive(false);
    auto sortWindow = sort->AddComponent<UnitSortWindow>();
    sortWindow->_buttonBase = key;
    sortWindow->_buttonParent = column;
    auto marker = [](const std::string& name) {
        auto t = std::make_shared<Platform::Texture>();
        t->name = name;
        return t;
    };
    sortWindow->_choiceTypeImage = marker("sort_choice");
    sortWindow->_notChoiceTypeImage = marker("sort_not_choice");
    manager->unitSortWindowTemplate = sortWindow;

    DialogTemplates::Build(layer, templates);
    return layer;
}

std::vector<std::string> WindowLayout::MissingTemplates() {
    auto manager = WindowManager::instance();
    if (!manager) return {"window layer"};
    // The annotation, player info and profile slots are not assigned in Build above, so they are
    // reported until other code fills them. If only the yes/no slot is empty, the result is the
    // single entry "window template: yes/no window".
    const std::pair<const char*, bool> slots[] = {
        {"yes/no window", static_cast<bool>(manager->_yesNoWindowTemplate)},
        {"confirmation window", static_cast<bool>(manager->_confirmWindowTemplate)},
        {"window backdrop", static_cast<bool>(manager->_fullscreenModalTemplate)},
        {"annotation", static_cast<bool>(manager->_annotationBaseTemplate)},
        {"player info window", static_cast<bool>(manager->playerInfoTemplate)},
        {"profile window", static_cast<bool>(manager->profileWindowTemplate)},
        {"unit sort window", static_cast<bool>(manager->unitSortWindowTemplate)},
        {"item-get dialog", static_cast<bool>(DialogTemplates::getItemDialogTemplate())},
        {"item list dialog", static_cast<bool>(DialogTemplates::getItemsListDialogTemplate())},
        {"dialog annotation", static_cast<bool>(DialogTemplates::annotationBaseTemplate())},
        {"challenge shrine window", static_cast<bool>(DialogTemplates::ChallengeShrineTemplate())},
        {"rank-up popup", static_cast<bool>(DialogTemplates::RankUpTemplate())},
    };
    std::vector<std::string> missing;
    for (const auto& [name, set] : slots)
        if (!set) missing.push_back(std::string("window template: ") + name);
    return missing;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
