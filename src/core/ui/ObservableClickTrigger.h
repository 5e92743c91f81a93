#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace Quillmere::Core {

// Turns pointer clicks on its object into a stream that completes when it is destroyed.
class ObservableClickTrigger : public Platform::Cloneable<ObservableClickTrigger>, public Platform::PointerClickHandler {
public:
    ObservableClickTrigger() = default;
    ObservableClickTrigger(const ObservableClickTrigger& other) : Platform::Cloneable<ObservableClickTrigger>(other) {}

    Platform::Observable<Platform::Unit> OnClickAsObservable() const { return onClick.AsObservable(); }
    void OnPointerClick(Platform::PointerEventData&) override { onClick.OnNext(Platform::Unit{}); }

protected:
    void OnDestroy() override { onClick.OnCompleted(); }

private:
    Platform::Subject<Platform::Unit> onClick;
};

}  // namespace Quillmere::Core
