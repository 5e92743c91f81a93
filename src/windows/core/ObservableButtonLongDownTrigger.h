#pragma once

#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

// Turns press-and-hold on its button into a stream: one event at the press, then one on
// the frame `repeatStartFrame` frames later and every `repeatSpanFrame` frames while held.
class ObservableButtonLongDownTrigger : public Platform::Cloneable<ObservableButtonLongDownTrigger>,
                                        public Platform::PointerDownHandler,
                                        public Platform::PointerUpHandler {
public:
    ObservableButtonLongDownTrigger() = default;
    ObservableButtonLongDownTrigger(const ObservableButtonLongDownTrigger& other)
        : Platform::Cloneable<ObservableButtonLongDownTrigger>(other) {}

    // Every subscriber shares one underlying subscription, which lives while any does.
    Platform::Observable<Platform::Unit> OnButtonLongDownAsObservable(int repeatStartFrame = 50,
                                                                     int repeatSpanFrame = 10);

    void OnPointerDown(Platform::PointerEventData& event) override;
    void OnPointerUp(Platform::PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Subject<Platform::Unit>> onPointerDownSubject, onPointerUpSubject;
};

}  // namespace Quillmere::Voranth2
