/*
 * Declares a stamp picker in four layers: an item wraps one icon, a page holds items under a
 * content object, a scroll snap holds pages, and a balloon holds the scroll snap with its canvas
 * group. A picked stamp is offered as an observable at each layer, so a listener can subscribe at
 * the one it holds without knowing the icons below. The page and the scroll snap keep click
 * subjects of their own, while the item passes on its icon's stream.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/ui/ToggledScrollSnap.h"
#include "model/master/StampMasterVO.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "windows/icons/StampIcon.h"

namespace Quillmere::Voranth2::Scenes::Chat {

using StampPtr = std::shared_ptr<VO::StampMasterVO>;

// One stamp of a page.
class StampListItem : public Platform::Component {
public:
    // Must be set before use: the stamp getter, the setter and the click stream below go through
    // this pointer without a null check.
    std::shared_ptr<Shared::StampIcon> _stampIcon;

    static std::shared_ptr<StampListItem> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    const StampPtr& stampMasterVO() const { return _stampIcon->stampMasterVO(); }
    void stampMasterVO(StampPtr vo) { _stampIcon->stampMasterVO(std::move(vo)); }
    Platform::Observable<StampPtr> OnClickAsObservable() const { return _stampIcon->OnClickAsObservable(); }
};

// One page of stamps.
class StampList : public Platform::Cloneable<StampList> {
public:
    std::shared_ptr<Platform::SceneObject> _contentRT;

    StampList() = default;
    // Takes over only the content pointer. The stamp collection, click subject and disposables
    // start afresh, so subscribers of the source page do not hear a copy.
    StampList(const StampList& other) : Platform::Cloneable<StampList>(other), _contentRT(other._contentRT) {}

    std::vector<StampPtr> stampMasterVOs() const;
    void stampMasterVOs(const std::vector<StampPtr>& vos);
    std::shared_ptr<StampListItem> CreateItem(StampPtr vo);
    void AddItem(const std::shared_ptr<StampListItem>& item);
    void CreateAndAddItem(StampPtr vo) { AddItem(CreateItem(std::move(vo))); }
    void Clear();
    std::vector<std::shared_ptr<StampListItem>> items() const;
    Platform::Observable<StampPtr> OnClickItemAsObservable() const { return onClickItem.AsObservable(); }
    void Dispose() { disposables.Dispose(); }

protected:
    // After the copy, _contentRT still names the source page's object; without the remap the clone
    // would go on working with the source's content.
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_contentRT); }
    // Dispose is public and also runs on destruction, so it can run twice on one page and has to
    // stand that.
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<Platform::ReactiveCollection<StampPtr>> _stampMasterVOs =
        std::make_shared<Platform::ReactiveCollection<StampPtr>>();
    Platform::Subject<StampPtr> onClickItem;
    Platform::CompositeDisposable disposables;
};

// Every stamp of the master data on pages of twelve, one page built per frame.
class StampListScrollSnap : public Core::ToggledScrollSnap<StampList> {
public:
    // Thirty stamps, for example, need three pages of 12, 12 and 6.
    static constexpr int ItemNumPerPage = 12;

    static std::shared_ptr<StampListScrollSnap> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::vector<StampPtr> stampMasterVOs() const { return _stampMasterVOs; }
    void stampMasterVOs(const std::vector<StampPtr>& vos);
    Platform::Observable<StampPtr> OnClickItemAsObservable() const { return onClickItem.AsObservable(); }
    // Takes the list by value, so work spread over several frames keeps its own copy if the
    // caller's vector changes meanwhile.
    Platform::Task<void> CreateAndAddPages(std::vector<StampPtr> vos);
    void CreateAndAddPage(int index, const std::vector<StampPtr>& vos);

private:
    std::vector<StampPtr> _stampMasterVOs;
    Platform::Subject<StampPtr> onClickItem;
    // Each rebuild outdates the pages still being built.
    int _build = 0;
};

// The stamp picker balloon: fades in over 0.2 s with the stamp pages, out again on a pick,
// a second press or a tap beside it.
class StampListBalloon : public Platform::Component {
public:
    std::shared_ptr<StampListScrollSnap> _listScrollSnap;
    std::shared_ptr<Platform::CanvasGroup> _canvasGroup;
    std::shared_ptr<Platform::Button> _modalClickTrigger;
    bool opened = false;

    static std::shared_ptr<StampListBalloon> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                   const std::string& name);

    Platform::Task<void> OpenOrClose();
    Platform::Task<void> Open(Platform::CancellationToken ct);
    Platform::Task<void> Close(Platform::CancellationToken ct);
    Platform::Task<void> Close();
    Platform::Observable<StampPtr> OnClickStampAsObservable() const;
    void Dispose();

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::CancellationToken Renew();
    std::shared_ptr<Platform::CanvasGroup> canvasGroup();

    std::shared_ptr<Platform::CancellationTokenSource> cts;
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Scenes::Chat
