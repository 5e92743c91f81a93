#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/master/ItemMasterVO.h"
#include "model/player/ItemResourceVO.h"
#include "net/NetEnvironment.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The small pop-up of a single reward: the item's picture, name and count; it plays
// itself out and goes without a tap.
class GetItemDialogWindow : public Platform::Cloneable<GetItemDialogWindow, WindowBase> {
public:
    std::shared_ptr<Platform::Text> _getItemName;
    std::shared_ptr<Platform::Text> _getItemNumber;
    // Carries the item icon.
    std::shared_ptr<Platform::SceneObject> _getItemIcon;

    GetItemDialogWindow() = default;
    GetItemDialogWindow(const GetItemDialogWindow& other);

    // A copy of the template, filled and active; null without a template.
    static std::shared_ptr<GetItemDialogWindow> Build(std::shared_ptr<VO::ItemMasterVO> ItemMaster,
                                                      const std::string& ItemNum);
    void Initialize(std::shared_ptr<VO::ItemMasterVO> ItemMaster, const std::string& ItemNum);

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

// The list of several rewards, one line per item with its total; closed by a tap on its
// "Background" button (a tap on the backdrop leaves it open).
class GetMultiItemDialogWindow : public Platform::Cloneable<GetMultiItemDialogWindow, WindowBase> {
public:
    // The template of one line.
    std::shared_ptr<Platform::Text> GetItemResultText;
    std::function<void()> onBackGroundClick = [] {};

    GetMultiItemDialogWindow() = default;
    GetMultiItemDialogWindow(const GetMultiItemDialogWindow& other);

    static std::shared_ptr<GetMultiItemDialogWindow> BuildForGetItem(std::shared_ptr<VO::ItemResourceVO> itemResourceVO);
    static std::shared_ptr<GetMultiItemDialogWindow> BuildForGetItem(const boost::json::value& json);
    void InitializeForGetItem(const VO::ItemResourceVO& itemResourceVO);
    // One line: the item's name, "×" and the total.
    void CreateCell(int item_code, int total);
    static std::vector<int> GetRewardCodeList(const boost::json::value& json);
    // Ends after the first tap on "Background" (which closes the window) or once the
    // window is gone.
    Platform::Routine WaitButtonClick();
    // The same wait for a window that may go meanwhile.
    static Platform::Routine WaitClick(std::weak_ptr<GetMultiItemDialogWindow> window);

    WindowType windowType() const override { return WindowType::GetItemListDialog; }
    std::function<void()> onClickModal() override;
    void Dispose() override;
    // The "Background" button has been tapped.
    bool clicked() const { return _clicked; }
    // The lines' texts in order.
    std::vector<std::string> Lines() const;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    bool _clicked = false;
};

// Shows what a reply gave: one result as the pop-up, any other number as the list; with
// OpenWithRankUp the rank-up popup follows when the rank rose. Each OpenWithRankUp runs
// its own sequence on a manager of its own, so one started while another runs keeps its
// own results, ranks and state, and each shows its own rank-up once.
class GetItemDialogManager : public Platform::Component {
public:
    enum class State { None = 0, Start = 1, OpenItemDialog = 2, ShowRankUp = 3, Complete = 4 };
    static constexpr int ANIM_STATE_NUM = 2;

    // Calls `callback` at once, without waiting for the dialog.
    static void Open(std::shared_ptr<VO::ItemResourceVO> itemResourceVO, std::function<void()> callback = nullptr);
    static void OpenForSingle(std::shared_ptr<VO::ItemResourceVO> itemResourceVO);
    static void OpenForMulti(std::shared_ptr<VO::ItemResourceVO> itemResourceVO);
    // `callback` is not used.
    static void OpenWithRankUp(std::shared_ptr<VO::ItemResourceVO> itemResourceVO, int before_rank, int after_rank,
                               std::function<void()> callback = nullptr);
    // A new sequence runner on the window layer's object, its machine in `None`; null
    // without a window layer.
    static std::shared_ptr<GetItemDialogManager> Initialize();
    // The state of the latest sequence still running; `None` when none runs.
    static State CurrentState();
    // Ends every sequence (tests).
    static void Reset();

    void ChangeState(State state);
    State state() const;

private:
    Platform::Routine ShowItemDialog();
    void BindStates();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    std::shared_ptr<VO::ItemResourceVO> _itemResourceVO;
    int _before_rank = 0;
    int _after_rank = 0;
    // The scene the sequence began on: a rank-up due after a switch is not shown.
    std::weak_ptr<Platform::Scene> _scene;
    bool _finished = false;
};

// The item-get dialog as the proxies open it.
class ItemDialogService : public NetItemDialogs {
public:
    void Open(std::shared_ptr<VO::ItemResourceVO> itemResourceVO) override {
        GetItemDialogManager::Open(std::move(itemResourceVO));
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
