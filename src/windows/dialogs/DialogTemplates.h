#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Units {
class RankUpManager;
}

namespace Quillmere::Voranth2::Scenes::Shared::Window {

class AnnotationBase;
class ChallengeShrineWindow;
class GetItemDialogWindow;
class GetMultiItemDialogWindow;

// The templates of the shared dialogs, held on the window layer's object beside the
// window manager's own.
class DialogTemplates : public Platform::Component {
public:
    std::shared_ptr<GetItemDialogWindow> _getItemDialogTemplate;
    std::shared_ptr<GetMultiItemDialogWindow> _getItemsListDialogTemplate;
    std::shared_ptr<AnnotationBase> _annotationBaseTemplate;
    std::shared_ptr<ChallengeShrineWindow> _challengeShrineTemplate;
    std::shared_ptr<Units::RankUpManager> _rankUpTemplate;

    // Null while there is no window layer or it has no such template.
    static std::shared_ptr<GetItemDialogWindow> getItemDialogTemplate();
    static std::shared_ptr<GetMultiItemDialogWindow> getItemsListDialogTemplate();
    static std::shared_ptr<AnnotationBase> annotationBaseTemplate();
    static std::shared_ptr<ChallengeShrineWindow> ChallengeShrineTemplate();
    static std::shared_ptr<Units::RankUpManager> RankUpTemplate();

    // Builds the templates in code under the inactive `holder` and hangs this component
    // on the window layer's object `layer`.
    static std::shared_ptr<DialogTemplates> Build(const std::shared_ptr<Platform::SceneObject>& layer,
                                                  const std::shared_ptr<Platform::SceneObject>& holder);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
