/*
 * Declares the components that list a field object's quests, the HUD wrapper around that list, the
 * quest menu with its main-quest entry, and a marker of the main-story map. The components are
 * cloneable: each pairs a hand-written copy constructor with an OnCloned override that receives
 * the clone map, so a new member has to be considered in both. The scroll view pulls its rows from
 * the list through the data-provider overrides, while taps come in through separate click methods.
 * Setup methods take the callbacks and codes that the private fields keep.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/field/QuestVO.h"
#include "model/master/QuestMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
// A forward declaration is enough because this header only stores and moves a shared_ptr to the
// type. Code that calls into the window needs its full definition.
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Field {

// The quests a quest-group field object still offers the player: its sub-quests and raid
// quests, by group, behind a fixed main-quest entry in slot 0.
class QuestListController : public Platform::Cloneable<QuestListController>,
                            public Core::IRecyclableItemsScrollContentDataProvider {
public:
    static constexpr const char* kNoQuestTitle = "確認";
    static constexpr const char* kNoQuestText = "受領できるクエストがありません";

    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;
    std::shared_ptr<Platform::SceneObject> _mainquestListIcon;
    std::shared_ptr<Platform::SceneObject> _subquestListIcon;  // a button with a raw image
    std::shared_ptr<Platform::SceneObject> _areaMap;

    QuestListController() = default;
    // A member left out of this constructor's initializer list does not follow the source: it
    // falls back to its default here, such as 0, false or an empty pointer.
    QuestListController(const QuestListController& other);

    void SetUpSubquestList(int fieldObjectCode, bool isSubquestList, std::function<void()> callback);
    void Initialize();

    // Returns the stored count and does not measure _subQuest, so code that changes the quests
    // must also update _questTotalCount. Before any setup the answer is 0, which is an empty list.
    int DataCount() override { return _questTotalCount; }
    float GetItemScale(int index) override;
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> row) override;
    void OnClickListBoxItem(int slot);

    // Hands out the live vector, not a copy. A caller that keeps the reference sees later changes,
    // and its iterators may dangle once the list is refilled.
    const std::vector<std::shared_ptr<VO::QuestVO>>& subQuests() const { return _subQuest; }
    // The pointer is null until a main quest has been stored, so callers test it first.
    const std::shared_ptr<VO::QuestVO>& mainQuest() const { return _mainQuest; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void LoadMainQuestIcon(const std::string& iconName, bool completed);

    std::vector<std::shared_ptr<VO::QuestVO>> _subQuest;
    std::shared_ptr<VO::QuestVO> _mainQuest;
    int _questTotalCount = 0;
    int _fieldObjectCode = 0;
    bool _isSubquestList = false;
    // Empty until set. Calling an empty std::function throws std::bad_function_call, so it needs a
    // test before use.
    std::function<void()> _callback;
};

// The HUD's sub-quest list of a field object: the list and a background whose tap leaves it.
class SubquestListController : public Platform::Cloneable<SubquestListController> {
public:
    std::shared_ptr<QuestListController> questListController;
    std::shared_ptr<Platform::SceneObject> _backGround;

    SubquestListController() = default;
    SubquestListController(const SubquestListController& other);

    // The default layout, inactive, under `parent`.
    static std::shared_ptr<SubquestListController> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void initilize(int fieldObjectCode, std::function<void()> action);
    void Close();

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void()> _action;
    bool _catching = false;
    bool _closed = false;
};

// The main-quest entry of the quest menu: the next main quest, or a waiting picture.
class MainQuestIconController : public Platform::Cloneable<MainQuestIconController> {
public:
    std::shared_ptr<Platform::Button> _btnObj;
    std::shared_ptr<Platform::SceneObject> _sectionWait;
    std::shared_ptr<Platform::Text> _sectionText;
    // The textures are const through these pointers: the component can swap which picture it
    // displays but cannot alter the picture itself, which lets several copies share one.
    std::shared_ptr<const Platform::Texture> _waitImage, _questImage;
    std::shared_ptr<Platform::RawImage> _mainQuestIconImage;

    MainQuestIconController() = default;
    MainQuestIconController(const MainQuestIconController& other);

    void SetIcon();
    void OnClickIcon();
    // Read-only view of the private flag, false on a new component. The decision stays inside this
    // class.
    bool waiting() const { return _waiting; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    bool _waiting = false;
};

// The main menu's quest menu: the main quest, the free quests (the world map) and the way
// back to the town.
class QuestListMainController : public Platform::Cloneable<QuestListMainController> {
public:
    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Platform::SceneObject> _mainQbj;
    std::shared_ptr<Platform::Button> _mainBtn;
    std::shared_ptr<Platform::SceneObject> _goTownObj;
    std::shared_ptr<Platform::Button> _goTownBtn;
    std::shared_ptr<Platform::SceneObject> _freeQobj;
    std::shared_ptr<Platform::Button> _freeBtm;

    QuestListMainController() = default;
    QuestListMainController(const QuestListMainController& other);

    // The menu's default layout under `parent`.
    static std::shared_ptr<QuestListMainController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void initilize(std::function<void()> callback);
    void SetIcons();
    void EventClick();
    bool catchingTaps() const { return _catching; }

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void()> _callback;
    bool _catching = false;
    // Kept as members so that the two click subscriptions can be held and released with this
    // component instead of with the code that made them.
    Platform::HookHandle _goTownClick, _freeClick;
};

// One quest marker of the main-story map: cleared, current or not yet reached.
class MainStoryObjectContoller : public Platform::Cloneable<MainStoryObjectContoller> {
public:
    // The values are spelled out, so code that converts a number to a state depends on them: 1 is
    // CURRENT. Inserting a state in the middle must not shift the others.
    enum class QuestState { CLEAR = 0, CURRENT = 1, NOTCLEAR = 2 };

    std::shared_ptr<Platform::SceneObject> _clearDisp, _defaultDisp, _nextDisp, _reward;
    std::shared_ptr<Platform::RawImage> _rewardIcon;
    std::shared_ptr<Platform::SceneObject> _modelLoader;
    std::shared_ptr<Production::ProductionItemDetail> _rewardDetailWindow;

    MainStoryObjectContoller() = default;
    MainStoryObjectContoller(const MainStoryObjectContoller& other);

    void Initilze(QuestState state, const std::shared_ptr<VO::QuestMasterVO>& master, int questCode);
    // Taken by value and moved into the field, so a caller can keep its own share or give it up
    // with std::move. The marker then co-owns the window, and passing null lets go of the previous
    // one.
    void SetRewardDetailWindow(std::shared_ptr<Production::ProductionItemDetail> window) {
        _rewardDetailWindow = std::move(window);
    }
    void SetModelActive(bool active);
    bool isQuestModel() const;
    void OnClickObject();
    // Reads 0 on a marker that has not been given a quest yet.
    int questCode() const { return _questCode; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetReward(const std::shared_ptr<VO::QuestMasterVO>& master);

    int _questCode = 0;
    Platform::HookHandle _nextClick, _rewardClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
