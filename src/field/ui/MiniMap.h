#pragma once

#include <memory>
#include <string>

#include "model/master/FieldMasterRows.h"
#include "platform/content/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The HUD's minimap. For now it loads the field's minimap model, keeps it under itself and
// shows or hides; drawing the map view and its taps come later.
class MiniMap : public Platform::Cloneable<MiniMap> {
public:
    // Loads the minimap model of `assetCode` through the scene's asset loader and sets the
    // map up from it. A model that does not load leaves the minimap empty.
    void Setup(const std::string& assetCode, std::shared_ptr<VO::FieldMasterVO> fieldMasterVO);

    // A preview of the quest field's map (the quest map's panel); nothing for a quest
    // without a master row.
    void SetupFromQuestCode(int questCode);
    void DisableMapZoom() { zoomEnabled = false; }

    void Show();
    void Hide();
    bool IsShown() const;

    // The loaded model and the copy of it under the minimap; null until loaded.
    std::shared_ptr<Platform::TemplateAsset> loadedModel;
    std::shared_ptr<Platform::SceneObject> mapObject;
    std::shared_ptr<VO::FieldMasterVO> fieldMasterVO;
    bool isQuestPreview = false;
    bool zoomEnabled = true;

private:
    void SetupMap(const std::shared_ptr<Platform::TemplateAsset>& model,
                  const std::shared_ptr<VO::FieldMasterVO>& master);
};

}  // namespace Quillmere::Voranth2::Scenes::Field
