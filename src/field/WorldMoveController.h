#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/DeferredCallHandle.h"
#include "model/master/FieldMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Field {

class QuestInfomationController;

// The favourite unit's model on the current marker; the unit screens' model stage answers
// it, put on the marker template by the main menu.
class IWorldMapModelLoader {
public:
    virtual ~IWorldMapModelLoader() = default;
    virtual void LoadModel() = 0;
};

// The main menu's map: where the player goes next. The story map and the task map show the
// row of one quest group's markers; the world map shows the reachable areas, each opening its
// free quests by day or its challenge quests by night. Every way ends in party formation with
// the chosen quest, or back in the town.
class WorldMoveController : public Platform::Component {
public:
    enum class MAP_TYPE { MAIN_STORY = 0, WORLD_MOVE = 1, SUB_QUEST = 2 };
    enum class NOON_OR_NIGHT { NOON = 0, NIGHT = 1 };

    static constexpr const char* WORLD_SELECT = "世界地図";
    static constexpr const char* FREE_QUEST = "遠征";
    static constexpr const char* MAIN_QUEST = "物語";
    static constexpr const char* SUB_QUEST = "任務";

    int MapState = 0;
    int _questCode = 0;
    NOON_OR_NIGHT _noonNightFlag = NOON_OR_NIGHT::NOON;
    MAP_TYPE _type = MAP_TYPE::MAIN_STORY;
    float _scrollpos = 0.0f;

    std::shared_ptr<Platform::SceneObject> WorldMap, AreaMap, AreaMapButton, QuestAreaSelect;
    std::shared_ptr<Platform::RawImage> AreaTitleImage;
    std::shared_ptr<Platform::SceneObject> MainProglessBar, MainQuestObject, MainQuestObjectRoot;
    std::shared_ptr<Platform::ScrollRect> MainQuestScroll;
    std::shared_ptr<Platform::Button> BackButton, GoButton;
    std::shared_ptr<Platform::SceneObject> QuestInfomation;
    std::shared_ptr<QuestInfomationController> _questProperty;
    std::shared_ptr<Platform::SceneObject> NoonNightTogleObject;
    std::shared_ptr<Platform::Text> TitleText;
    std::shared_ptr<Platform::SceneObject> MainStorySummary, AreaSummary, MainStoryIcon, LeftShadow, QuestListRoot;
    std::shared_ptr<Platform::Button> _returnToTown;
    std::shared_ptr<Production::ProductionItemDetail> _rewardDetailWindow;

    void Initilze(MAP_TYPE type, int questCode);
    void tourouModelActive(bool flg);
    void PlaySE(const std::string& name);
    void DelayMethods();
    // Sizes the marker row's content to its markers and places them side by side.
    void LayOutMarkers();

    void OnClickedWorldButton(int code);
    void MakeAreaButton(int code, NOON_OR_NIGHT NoonOrNight);
    void OnClickNoonNightButton(int code, NOON_OR_NIGHT flag);
    // Puts the day and night switch on the toggle of `_noonNightFlag`.
    void SetNoonNightToggles();
    void OnClickedAreaButton(const std::shared_ptr<VO::FieldMasterVO>& vo);
    void OnClickGoButton();
    void OnClickIcon(const std::shared_ptr<VO::FieldMasterVO>& vo);
    void OnClickGoTownButton();
    void OnClickBackButton();
    void DestroyAreaButton();
    void DestroyMainStoryButton();

    // The world buttons made so far (shown once their icon arrived), by area code.
    std::vector<std::pair<int, std::shared_ptr<Platform::SceneObject>>> worldButtons() const;
    // The markers and the area view's quest icons, in order.
    std::vector<std::shared_ptr<Platform::SceneObject>> markers() const;
    std::vector<std::shared_ptr<Platform::SceneObject>> areaIcons() const;

    // The default layout under `parent`, hidden.
    static std::shared_ptr<WorldMoveController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void questButton(MAP_TYPE type, int questCode);
    void MakeWorldButton();
    void AllIconDisable();
    void setBackground(const std::shared_ptr<Platform::SceneObject>& page, const std::string& imageObjectName);
    void setPanelImage(const std::shared_ptr<Platform::SceneObject>& go, const std::string& assetName);
    void SetTitle(const char* title);
    void StartQuest();
    std::weak_ptr<WorldMoveController> Weak();

    std::vector<Platform::HookHandle> _bindings;
    std::vector<Platform::HookHandle> _toggleBindings;
    Quillmere::Core::Util::DeferredCallHandle _scrollCall;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
