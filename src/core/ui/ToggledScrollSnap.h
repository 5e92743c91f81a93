/*
 * Builds matching pages and toggles from two templates and keeps the scroll position and the
 * chosen toggle in step. A page change from the snap component goes through the _onPageChange
 * subject, which turns on the toggle at that index; a toggle turning on sends the snap component
 * to its own index. The two sides meet only through the index, so both lists must be filled in the
 * same order. Awake wires the page side, CreateAndAddPage wires the toggle side, and Dispose, also
 * run on destruction, ends both.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Quillmere::Core {

// A paged scroll view paired with a row of toggles, one per page: turning a toggle on goes
// to its page, and reaching a page turns its toggle on. T is the page's component type.
template <class T>
class ToggledScrollSnap : public Platform::Component {
public:
    Platform::Ref<T> _pageTemplate;
    Platform::Ref<Platform::Toggle> _toggleTemplate;
    Platform::Ref<Platform::ToggleGroup> _toggleGroup;

    const std::vector<std::shared_ptr<T>>& pages() const { return _pages; }
    // Null when there is no snap component or its page number has no entry: with three pages, 0 to
    // 2 are looked up, while -1 or 3 gives null.
    std::shared_ptr<T> currentPage() {
        auto snap = scrollSnap();
        if (!snap) return nullptr;
        const int page = snap->CurrentPage();
        return page >= 0 && page < static_cast<int>(_pages.size()) ? _pages[static_cast<size_t>(page)] : nullptr;
    }

    void Clear() {
        // Entries can be null, since CreateAndAddPage stores one even when the copy lacks the
        // component.
        for (auto& page : _pages)
            if (auto o = page ? page->object() : nullptr) Platform::Destroy(o);
        for (auto& toggle : _toggles)
            if (auto o = toggle ? toggle->object() : nullptr) Platform::Destroy(o);
        _pages.clear();
        _toggles.clear();
    }

    virtual void Dispose() {
        _pageEvent.Reset();
        _disposables.Dispose();
    }

protected:
    ToggledScrollSnap() = default;
    // Copies only the template and group references, which OnCloned then passes through the clone
    // map. The copy starts with empty lists, its own subject and no subscriptions.
    ToggledScrollSnap(const ToggledScrollSnap& other)
        : Platform::Component(other),
          _pageTemplate(other._pageTemplate),
          _toggleTemplate(other._toggleTemplate),
          _toggleGroup(other._toggleGroup) {}

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_pageTemplate);
        map.Remap(_toggleTemplate);
        map.Remap(_toggleGroup);
    }

    void Awake() override {
        if (auto snap = scrollSnap()) {
            // The closure holds the subject itself instead of this, so forwarding a page number
            // does not touch the component.
            auto stream = _onPageChange;
            _pageEvent = snap->onPageChange.Subscribe([stream](int page) { stream->OnNext(page); });
        }
        _onPageChange->Subscribe([this](const int& page) { ChangeToggleOnIfNeeded(page); }).AddTo(_disposables);
    }
    void OnDestroy() override { Dispose(); }

    std::shared_ptr<Platform::ScrollSnap> scrollSnap() {
        if (!_scrollSnap) _scrollSnap = GetComponent<Platform::ScrollSnap>();
        return _scrollSnap.get();
    }
    Platform::Subject<int>& onPageChange() { return *_onPageChange; }
    Platform::CompositeDisposable& disposables() { return _disposables; }

    std::pair<std::shared_ptr<T>, std::shared_ptr<Platform::Toggle>> CreateAndAddPage(int index) {
        std::shared_ptr<T> page;
        if (auto templatePage = _pageTemplate.get()) {
            auto copy = Platform::Instantiate(templatePage->object());
            auto snap = scrollSnap();
            auto scroll = snap ? snap->template GetComponent<Platform::ScrollRect>() : nullptr;
            auto content = scroll ? scroll->content.get() : nullptr;
            if (copy && content) copy->SetParent(content->object(), false);
            page = copy ? copy->template GetComponent<T>() : nullptr;
            // Stored even when null, so that later pages keep their index.
            _pages.push_back(page);
        }
        std::shared_ptr<Platform::Toggle> toggle;
        if (auto templateToggle = _toggleTemplate.get()) {
            auto copy = Platform::Instantiate(templateToggle->object());
            toggle = copy ? copy->template GetComponent<Platform::Toggle>() : nullptr;
            if (toggle) {
                toggle->setGroup(_toggleGroup.get());
                // The index is captured by value and stays fixed, so it must equal the position
                // the toggle takes in _toggles. A toggle turning off reports false and moves
                // nothing.
                auto handle = std::make_shared<Platform::HookHandle>(toggle->onValueChanged.Subscribe([this, index](bool on) {
                    if (on) ChangePage(index);
                }));
                // Sharing the handle lets the stored closure end this subscription when Dispose
                // runs.
                Platform::Disposable([handle] { handle->Reset(); }).AddTo(_disposables);
                if (auto group = _toggleGroup.get()) copy->SetParent(group->object(), false);
            }
            _toggles.push_back(toggle);
        }
        return {page, toggle};
    }

    void ChangePage(int index) {
        if (auto snap = scrollSnap()) snap->GoToScreen(index);
    }

private:
    // An index without a toggle, or whose toggle is no longer alive, is ignored.
    void ChangeToggleOnIfNeeded(int index) {
        if (index < 0 || index >= static_cast<int>(_toggles.size())) return;
        if (auto& toggle = _toggles[static_cast<size_t>(index)]; Platform::IsAlive(toggle)) toggle->setIsOn(true);
    }

    std::vector<std::shared_ptr<T>> _pages;
    std::vector<std::shared_ptr<Platform::Toggle>> _toggles;
    Platform::Ref<Platform::ScrollSnap> _scrollSnap;
    std::shared_ptr<Platform::Subject<int>> _onPageChange = std::make_shared<Platform::Subject<int>>();
    Platform::CompositeDisposable _disposables;
    Platform::HookHandle _pageEvent;
};

}  // namespace Quillmere::Core
