/*
 * Shows the stamps in a balloon of sideways pages and reports the one clicked. Stamps travel down
 * from the master list through the balloon and the scroll snap, which cuts them into pages, to a
 * StampList per page and an item per stamp; clicks travel back up the same chain as observables.
 * Pages are built by a coroutine, one after each await, and a build number stops a build that a
 * newer list has replaced. Opening and closing share one cancellation source, so a new fade
 * cancels the one before it. Callbacks and resumed coroutines go through weak pointers, because
 * the objects may be destroyed meanwhile.
 */
#include "social/chat/StampListBalloon.h"

#include <cmath>

#include "model/master/MasterVO.h"
#include "platform/async/Delay.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "social/SocialUi.h"

namespace Quillmere::Voranth2::Scenes::Chat {

namespace {
// The object must already be owned by a shared pointer, so this cannot be used in a constructor.
// The cast restores the derived type.
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
// The returned strong pointer keeps the object in memory for the rest of the caller's scope; a
// destroyed component counts as gone even while others hold it.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
// In seconds, for opening and closing alike.
constexpr float kFade = 0.2f;
}  // namespace

// --- item and page --------------------------------------------------------------------

std::shared_ptr<StampListItem> StampListItem::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = SocialUi::Element("StampListItem", parent, {0.0f, 0.0f}, {90.0f, 90.0f});
    // Kept inactive while the parts are added, so that the item wakes with its _stampIcon already
    // set.
    o->SetActive(false);
    o->AddComponent<Platform::RawImage>();
    o->AddComponent<Platform::Button>();
    auto item = o->AddComponent<StampListItem>();
    item->_stampIcon = o->AddComponent<Shared::StampIcon>();
    o->SetActive(true);
    return item;
}

std::vector<StampPtr> StampList::stampMasterVOs() const { return _stampMasterVOs->Items(); }

void StampList::stampMasterVOs(const std::vector<StampPtr>& vos) {
    // The new collection is filled before the subscription below is made, so the initial stamps
    // get their items from the final loop alone. Subscribing first would create each of them
    // twice. A stamp added to the collection later gets its item through the subscription.
    _stampMasterVOs = std::make_shared<Platform::ReactiveCollection<StampPtr>>();
    for (const auto& vo : vos) _stampMasterVOs->Add(vo);
    std::weak_ptr<StampList> weak = WeakOf(this);
    disposables.Add(_stampMasterVOs->ObserveAdd().Subscribe([weak](const Platform::CollectionAddEvent<StampPtr>& added) {
        if (auto self = Alive(weak)) self->CreateAndAddItem(added.Value);
    }));
    Clear();
    for (const auto& vo : vos) CreateAndAddItem(vo);
}

// Read from the live children instead of a separate list, so there is nothing to keep in step with
// Clear. Without a content object the result is empty.
std::vector<std::shared_ptr<StampListItem>> StampList::items() const {
    std::vector<std::shared_ptr<StampListItem>> found;
    if (_contentRT)
        for (const auto& child : _contentRT->children())
            if (auto item = child->GetComponent<StampListItem>(); item && !child->destroyed()) found.push_back(item);
    return found;
}

std::shared_ptr<StampListItem> StampList::CreateItem(StampPtr vo) {
    auto item = StampListItem::Build(_contentRT ? _contentRT : object());
    item->stampMasterVO(std::move(vo));
    std::weak_ptr<StampList> weak = WeakOf(this);
    // The item's click is passed on through the list's own subject, so listeners need not know the
    // items, which are replaced whenever the stamps are set.
    disposables.Add(item->OnClickAsObservable().Subscribe([weak](const StampPtr& stamp) {
        if (auto self = Alive(weak)) self->onClickItem.OnNext(stamp);
    }));
    return item;
}

void StampList::AddItem(const std::shared_ptr<StampListItem>& item) {
    if (!item || !item->object() || !_contentRT) return;
    // Parented before the index is taken, because the child count has to include this item: the
    // first one sees a count of 1 and gets index 0.
    item->object()->SetParent(_contentRT, false);
    // A grid of four by three.
    const int i = static_cast<int>(_contentRT->childCount()) - 1;
    // Cells are 100 apart, filled row by row from the top left. The sixth item has index 5, so
    // column 1 and row 1, which gives x = -50 and y = 0; the twelfth, index 11, lands at 150,
    // -100.
    if (auto rect = item->object()->GetComponent<Platform::RectTransform>())
        rect->anchoredPosition = {-150.0f + 100.0f * static_cast<float>(i % 4), 100.0f - 100.0f * static_cast<float>(i / 4)};
}

// Children are destroyed at once, not at a later point in the frame, since AddItem works out the
// cell from the child count and leftovers would push new items further down the grid.
void StampList::Clear() {
    if (!_contentRT) return;
    for (const auto& child : _contentRT->children()) Platform::DestroyImmediate(child);
}

// --- pages ----------------------------------------------------------------------------

std::shared_ptr<StampListScrollSnap> StampListScrollSnap::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("StampListScrollSnap", parent, {0.0f, 20.0f}, {420.0f, 320.0f});
    auto viewport = SocialUi::Element("Viewport", root, {0.0f, 0.0f}, {420.0f, 320.0f});
    auto content = SocialUi::Element("Content", viewport, {0.0f, 0.0f}, {420.0f, 320.0f});
    auto scroll = root->AddComponent<Platform::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Platform::RectTransform>();
    scroll->content = content->GetComponent<Platform::RectTransform>();
    // Pages lie side by side, so dragging is limited to the horizontal.
    scroll->vertical = false;
    root->AddComponent<Platform::ScrollSnap>();
    // The page and page-toggle templates, kept inactive.
    auto templates = SocialUi::Element("Templates", root, {0.0f, 0.0f});
    templates->SetActive(false);
    auto page = SocialUi::Element("StampList", templates, {0.0f, 0.0f}, {420.0f, 320.0f});
    auto list = page->AddComponent<StampList>();
    list->_contentRT = SocialUi::Element("Content", page, {0.0f, 0.0f}, {420.0f, 320.0f});
    auto toggleObject = SocialUi::Element("PageToggle", templates, {0.0f, 0.0f}, {20.0f, 20.0f});
    toggleObject->AddComponent<Platform::Image>();
    auto toggle = toggleObject->AddComponent<Platform::Toggle>();
    // The template is off; CreateAndAddPage switches on the toggle of page 0 alone.
    toggle->SetIsOnWithoutNotify(false);
    auto toggles = SocialUi::Element("PageToggles", root, {0.0f, -170.0f}, {200.0f, 20.0f});
    auto group = toggles->AddComponent<Platform::ToggleGroup>();
    auto snap = root->AddComponent<StampListScrollSnap>();
    snap->_pageTemplate = list;
    snap->_toggleTemplate = toggle;
    snap->_toggleGroup = group;
    return snap;
}

// The list is stored at once, before any page exists, so the balloon's check for an empty list
// does not start a second load while pages are still being built. The build number has to rise
// before the coroutine starts, as the coroutine reads it first and an older one, still waiting,
// must find it changed.
void StampListScrollSnap::stampMasterVOs(const std::vector<StampPtr>& vos) {
    _stampMasterVOs = vos;
    Clear();
    ++_build;
    SocialUi::Start(CreateAndAddPages(vos), "the stamp pages");
}

// The stamps are taken by value because the frame needs them after each await, when the caller's
// vector may be gone.
Platform::Task<void> StampListScrollSnap::CreateAndAddPages(std::vector<StampPtr> vos) {
    std::weak_ptr<StampListScrollSnap> weak = WeakOf(this);
    const int build = _build;
    // The division is done in double, as integer division would drop the fraction before ceil saw
    // it. With 12 per page, 30 stamps would give 2.5 and so 3 pages, the last running from 24 to
    // min(30, 36) and holding 6. No stamps give no pages.
    const int pages = static_cast<int>(std::ceil(static_cast<double>(vos.size()) / ItemNumPerPage));
    for (int index = 0; index < pages; ++index) {
        const size_t from = static_cast<size_t>(index) * ItemNumPerPage;
        std::vector<StampPtr> page(vos.begin() + static_cast<std::ptrdiff_t>(from),
                                   vos.begin() + static_cast<std::ptrdiff_t>(std::min(vos.size(), from + ItemNumPerPage)));
        co_await Platform::Delay(0.0);
        auto self = Alive(weak);
        // Checked after every await: the snap may have been destroyed, or a newer list may have
        // cleared the pages this build was filling.
        if (!self || self->_build != build) co_return;
        self->CreateAndAddPage(index, page);
    }
}

// The base class supplies the page and its toggle, and either may be null, so they are set up
// independently.
void StampListScrollSnap::CreateAndAddPage(int index, const std::vector<StampPtr>& vos) {
    auto [page, toggle] = ToggledScrollSnap<StampList>::CreateAndAddPage(index);
    if (page) {
        if (auto o = page->object()) o->SetActive(true);
        page->stampMasterVOs(vos);
        std::weak_ptr<StampListScrollSnap> weak = WeakOf(this);
        disposables().Add(page->OnClickItemAsObservable().Subscribe([weak](const StampPtr& stamp) {
            if (auto self = Alive(weak)) self->onClickItem.OnNext(stamp);
        }));
    }
    if (toggle) {
        if (auto o = toggle->object()) o->SetActive(true);
        // Marks the first page without raising the toggle's change event.
        if (index == 0) toggle->SetIsOnWithoutNotify(true);
    }
}

// --- balloon --------------------------------------------------------------------------

std::shared_ptr<StampListBalloon> StampListBalloon::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                          const std::string& name) {
    auto root = SocialUi::Element(name, parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    // Hidden until opened; its parts wake with the first opening.
    root->SetActive(false);
    auto group = root->AddComponent<Platform::CanvasGroup>();
    auto modal = SocialUi::Backdrop(root, "StampBalloonBackground");
    // Fully transparent, yet its button is still the click target that Awake connects to Close.
    modal->object()->GetComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto frame = SocialUi::Element("Balloon", root, {0.0f, 0.0f}, {440.0f, 380.0f});
    frame->AddComponent<Platform::Image>();
    auto balloon = root->AddComponent<StampListBalloon>();
    balloon->_canvasGroup = group;
    balloon->_modalClickTrigger = modal;
    balloon->_listScrollSnap = StampListScrollSnap::Build(frame);
    return balloon;
}

std::shared_ptr<Platform::CanvasGroup> StampListBalloon::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Platform::CanvasGroup>();
    return _canvasGroup;
}

// Runs inside the first Open, when the object is activated, so the alpha is zero before that fade
// starts. Later openings do not come through here and fade from whatever alpha the last close
// left.
void StampListBalloon::Awake() {
    if (auto g = canvasGroup()) g->alpha = 0.0f;
    auto weak = WeakOf(this);
    if (_modalClickTrigger)
        _modalClickTrigger->onClick.AddListener([weak] {
            if (auto self = Alive(weak)) SocialUi::Start(self->Close(), "the stamp balloon's close");
        });
}

Platform::Observable<StampPtr> StampListBalloon::OnClickStampAsObservable() const {
    return _listScrollSnap ? _listScrollSnap->OnClickItemAsObservable() : Platform::Observable<StampPtr>();
}

// Cancels the fade in progress and hands out a fresh token, so that two fades do not pull the
// alpha in opposite directions.
Platform::CancellationToken StampListBalloon::Renew() {
    if (cts) cts->Cancel();
    cts = std::make_shared<Platform::CancellationTokenSource>();
    return cts->Token();
}

// The opened flag changes at the start of Open and Close, not at the end of their fades. A second
// call halfway through opening therefore finds it true, cancels that fade and closes from the
// alpha reached.
Platform::Task<void> StampListBalloon::OpenOrClose() {
    auto token = Renew();
    if (opened) return Close(token);
    return Open(token);
}

Platform::Task<void> StampListBalloon::Open(Platform::CancellationToken ct) {
    auto weak = WeakOf(this);
    opened = true;
    if (auto o = object()) o->SetActive(true);
    // The stamps are loaded on the first opening and kept afterwards. A missing or empty master
    // list leaves the snap empty, so the next opening tries again.
    if (_listScrollSnap && _listScrollSnap->stampMasterVOs().empty()) {
        auto all = VO::MasterVO::GetStampMasterVOList();
        std::vector<StampPtr> stamps;
        if (all)
            for (const auto& stamp : *all) stamps.push_back(stamp);
        _listScrollSnap->stampMasterVOs(stamps);
    }
    co_await SocialUi::Fade(canvasGroup(), 1.0f, kFade, ct);
    if (!Alive(weak)) co_return;
    SocialUi::Decide();
}

Platform::Task<void> StampListBalloon::Close(Platform::CancellationToken ct) {
    auto weak = WeakOf(this);
    opened = false;
    co_await SocialUi::Fade(canvasGroup(), 0.0f, kFade, ct);
    auto self = Alive(weak);
    if (!self) co_return;
    // A newer open keeps the balloon shown.
    if (!self->opened)
        if (auto o = self->object()) o->SetActive(false);
}

// The path the backdrop click takes; it renews the token itself, while OpenOrClose passes in one
// it has already renewed.
Platform::Task<void> StampListBalloon::Close() {
    SocialUi::Cancel();
    return Close(Renew());
}

void StampListBalloon::Dispose() {
    if (cts) cts->Cancel();
    disposables.Dispose();
    // The snap holds subscriptions of its own to the pages' clicks, apart from those of the
    // balloon.
    if (_listScrollSnap) _listScrollSnap->Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Chat
