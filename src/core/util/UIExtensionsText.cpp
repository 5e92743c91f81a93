/*
 * Shortens text to what its box can show and exposes a toggle's clicks as a stream. The two
 * helpers share no state; each looks up a component on the widget's own object and has a fallback
 * when there is no object.
 */
#include "core/util/UIExtensions.h"

#include <utf8.h>

#include <iterator>

#include "core/ui/ObservableClickTrigger.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGenerator.h"

void UIExtensions::SetTextWithEllipsis(Platform::Text& self, const std::string& value) {
    auto owner = self.object();
    auto box = owner ? owner->GetComponent<Platform::RectTransform>() : nullptr;
    if (!box) {
        self.text = value;
        return;
    }
    std::string valid;
    // utf8to32 throws on malformed input, so broken bytes are replaced first, and both counts
    // below come from this repaired copy.
    utf8::replace_invalid(value.begin(), value.end(), std::back_inserter(valid));
    const std::u32string all = utf8::utf8to32(valid);
    const int visible = Platform::TextGenerator::VisibleCharacterCount(self, valid, box->rect().size());
    if (visible >= static_cast<int>(all.size())) {
        self.text = value;
        return;
    }
    // With ten characters and seven visible, four are kept before the dots; with three visible
    // only the dots remain.
    std::u32string shown = visible >= 3 ? all.substr(0, visible - 3) + U"..." : all.substr(0, visible);
    self.text = utf8::utf32to8(shown);
}

Platform::Observable<Platform::Unit> UIExtensions::OnClickAsObservable(const std::shared_ptr<Platform::Toggle>& self) {
    auto owner = self ? self->object() : nullptr;
    if (!owner) return Platform::Observable<Platform::Unit>();  // never emits
    auto trigger = owner->GetComponent<Quillmere::Core::ObservableClickTrigger>();
    if (!trigger) trigger = owner->AddComponent<Quillmere::Core::ObservableClickTrigger>();
    // Held weakly so the filter does not keep the toggle alive; its state is read anew at each
    // click.
    std::weak_ptr<Platform::Toggle> toggle = self;
    return trigger->OnClickAsObservable().Where([toggle](const Platform::Unit&) {
        auto t = toggle.lock();
        return t && !t->destroyed() && t->IsInteractable();
    });
}
