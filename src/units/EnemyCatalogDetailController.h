#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/CatalogMasterRows.h"
#include "model/master/EnemyMasterRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "units/CatalogParts.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

class CatalogRewardListManager;
class EnemyCatalogController;

// One met enemy of the enemy catalog in full: portrait, name, description and the areas
// where it is met, stepping through the met enemies of the list it was opened with.
class EnemyCatalogDetailController : public Platform::Component {
public:
    static constexpr int SPAN = 100;
    static constexpr const char* kUnknownArea = "？？？？";

    // Weak: the pane holds this page, so a strong handle back would keep both alive.
    Platform::Ref<Catalog::EnemyCatalogController> EnemyCatalogController;
    std::shared_ptr<Platform::RawImage> EnemyImage;
    std::shared_ptr<Platform::Text> EnemyName, EnemyDetailText, PopArea;
    std::shared_ptr<Catalog::CatalogRewardListManager> CatalogRewardListManager;
    std::shared_ptr<Platform::Button> ToEnemyCatalogButton, ToNextButton, ToBackButton;

    std::shared_ptr<VO::EnemyUnitMasterVO> _enemyUnitMasterVO;
    int _index = 0;
    std::vector<std::shared_ptr<VO::EnemyCatalogMasterVO>> _enemyCatalogMasterList;
    std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>> _enemyCatalogRewardMasterList;
    std::vector<std::string> _areaList;

    void Initialize(const std::vector<std::shared_ptr<VO::EnemyCatalogMasterVO>>& entries,
                    const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rewardRows,
                    const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy, int index);
    void OnClickToEnemyCatalog();
    void OnClickToNext();
    void OnClickToBack();
    virtual void SwitchScene();
    void SetEnemyImage(const VO::EnemyUnitMasterVO& enemy);
    void SetAreaText(const VO::EnemyCatalogMasterVO& entry);

    // The area line for the names of an entry and the names of the areas the player knows.
    static std::string AreaText(const std::string& areaNames, const std::vector<std::string>& known);
    // The names of the current world map's areas, the town left out.
    static std::vector<std::string> KnownAreas();

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }
    virtual bool PlaysSounds() const { return true; }
    // The entry at `_index` shown on this page.
    void ShowHere(const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy);

private:
    void Step(int direction);

    std::vector<Platform::HookHandle> _taps;
    Parts::TapThrottle _next{SPAN}, _back{SPAN};
    int _imageRequest = 0;
};

// The variant for bosses: shows a boss itself and hands any other enemy to the regular page.
class BossEnemyCatalogDetailController : public EnemyCatalogDetailController {
public:
    std::shared_ptr<Catalog::EnemyCatalogDetailController> EnemyCatalogDetailController;

    void SwitchScene() override;

protected:
    bool PlaysSounds() const override { return false; }
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
