/*
 * Builds a scrolling window of story rows and plays the story whose row is tapped. Build makes the
 * window hidden with one template cell, Initialize fills the table data and activates the window,
 * and OnClicClose hides it and empties the data again. The list component sits on the scroller, so
 * both methods switch the scroller's parent, the window root that also carries the close button.
 * Listeners hold weak pointers, so a button never keeps its row or list alive.
 */
#include "home/TutorialStoryList.h"

#include "core/sound/SESoundAssets.h"
#include "model/master/MasterVO.h"
#include "model/master/StoryMasterRows.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "home/MenuLayout.h"
#include "home/MenuServices.h"

namespace Quillmere::Voranth2::Scenes {

// The copied pointers still name the template's widgets. Without the remap a cloned row would
// write its title into the template.
void TutorialStoryCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(title);
    map.Remap(button);
}

void TutorialStoryCell::UpdateContent(const std::shared_ptr<VO::StoryMasterVO>& itemData) {
    Initialize(itemData, DataIndex());
}

// Can run many times on one cell, since UpdateContent calls it for each new record. A null record
// leaves an empty title.
void TutorialStoryCell::Initialize(std::shared_ptr<VO::StoryMasterVO> vo, int index) {
    _masterVO = std::move(vo);
    _listIndex = index;
    if (title) title->text = _masterVO ? _masterVO->title : std::string();
    if (button) {
        // Drops the listener of the previous record first; otherwise one tap on a refilled row
        // would call OnClick several times.
        button->onClick.RemoveAllListeners();
        std::weak_ptr<TutorialStoryCell> weak = std::static_pointer_cast<TutorialStoryCell>(shared_from_this());
        button->onClick.AddListener([weak] {
            if (auto s = weak.lock(); s && !s->destroyed()) s->OnClick();
        });
    }
}

void TutorialStoryCell::OnClick() {
    // The hook is copied into a local before the call, so it stays valid even if the call replaces
    // the stored one. The sound plays whether or not a story was started.
    if (_masterVO)
        if (auto play = Menu::MenuServices::Instance().playStory) play(_masterVO->code);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

std::shared_ptr<TutorialStoryList> TutorialStoryList::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("TutorialStoryList", parent, {800.0f, 600.0f});
    root->SetActive(false);
    auto view = L::Element("Scroller", root, {0.0f, 0.0f}, {700.0f, 500.0f});
    auto viewRect = view->GetComponent<Platform::RectTransform>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    auto content = L::Element("Content", view, {0.0f, 0.0f}, {700.0f, 500.0f});
    for (auto rect : {viewRect, content->GetComponent<Platform::RectTransform>()}) {
        // Anchors and pivot at the top left put offset zero at the upper left corner. The view is
        // 500 high and a row 100, so five full rows fit.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
    }
    scroll->content = content->GetComponent<Platform::RectTransform>();
    auto cellObject = L::Element("TutorialStoryCell", content, {0.0f, 0.0f}, {700.0f, kCellHeight});
    cellObject->GetComponent<Platform::RectTransform>()->anchorMin = {0.0f, 1.0f};
    cellObject->GetComponent<Platform::RectTransform>()->anchorMax = {0.0f, 1.0f};
    cellObject->GetComponent<Platform::RectTransform>()->pivot = {0.0f, 1.0f};
    auto cell = cellObject->AddComponent<TutorialStoryCell>();
    cell->title = L::Label("Title", cellObject, {-100.0f, 0.0f});
    cell->button = L::MakeButton("Button", cellObject, {250.0f, 0.0f});
    auto list = view->AddComponent<TutorialStoryList>();
    list->cellBase = cellObject;
    // Must be set before OnCreate runs, because that method returns without adding a listener when
    // the button is null.
    list->closeButton = L::MakeButton("CloseButton", root, {340.0f, 260.0f});
    return list;
}

void TutorialStoryList::OnCreate() {
    if (!closeButton) return;
    std::weak_ptr<TutorialStoryList> weak = std::static_pointer_cast<TutorialStoryList>(shared_from_this());
    closeButton->onClick.AddListener([weak] {
        if (auto s = weak.lock(); s && !s->destroyed()) s->OnClicClose();
    });
}

void TutorialStoryList::Initialize() {
    // Cleared before filling, so opening the window twice does not list the stories twice.
    tableData.clear();
    for (const auto& row : VO::MasterVO::GetTutorialAnimationStoryMasterVOs()) tableData.push_back(row);
    if (auto o = object()) {
        if (auto parent = o->parent()) parent->SetActive(true);
    }
    UpdateContents(false);
}

void TutorialStoryList::OnClicClose() {
    if (auto o = object())
        if (auto parent = o->parent()) parent->SetActive(false);
    // Rows are switched off one by one as well as through the root, so they are inactive
    // themselves when the root is activated again. Entries of cells must not be null here.
    for (auto& cell : cells)
        if (auto o = cell->object()) o->SetActive(false);
    tableData.clear();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes
