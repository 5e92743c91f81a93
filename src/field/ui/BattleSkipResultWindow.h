#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleResultVO.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Field {

class InputController;

// One skipped battle's row: its number, its unit experience and the items it won.
class BattleSkipResultPanel : public Platform::Cloneable<BattleSkipResultPanel> {
public:
    std::shared_ptr<Platform::SceneObject> _itemIconTemplate;  // with an ItemIconManager
    std::shared_ptr<Platform::Text> _battleNum;
    std::shared_ptr<Platform::Text> _experience;
    std::shared_ptr<Platform::ScrollRect> _acquiredItemList;

    BattleSkipResultPanel() = default;
    BattleSkipResultPanel(const BattleSkipResultPanel& other);

    void Initialize(int battleNum, const std::shared_ptr<VO::BattleSkipResultVO>& battleResultVO);

    // "1回目 +20: name ×n, ..." for the trace.
    std::string Line() const;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<std::weak_ptr<Shared::ItemIconManager>> _icons;
};

// The skipped battles' results: every item won summed per item, the total unit experience
// and one row per battle. A tap on the background closes it and gives the field its input.
class BattleSkipResultWindow : public Platform::Cloneable<BattleSkipResultWindow> {
public:
    std::shared_ptr<Platform::SceneObject> _itemIconTemplate;  // with an ItemIconManager
    std::shared_ptr<Platform::SceneObject> _resultPanel;        // with a BattleSkipResultPanel
    std::shared_ptr<Platform::SceneObject> _background;
    std::shared_ptr<Platform::Text> _totalExperience;
    std::shared_ptr<Platform::ScrollRect> _acquiredItemList;
    std::shared_ptr<Platform::ScrollRect> _battleDetailList;

    BattleSkipResultWindow() = default;
    BattleSkipResultWindow(const BattleSkipResultWindow& other);

    // `locked`: the field input that the skip took, given back once on close.
    void Initialize(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& battleSkipResultVOs,
                    std::weak_ptr<InputController> locked = {});
    void EventClick() { Close(); }
    void Close();

    // What it shows, in order: "name ×total" per item, and one line per battle.
    std::vector<std::string> itemLines() const;
    std::vector<std::string> battleLines() const;

    // The icon set-up of the totals and the rows.
    static void SetItemIconInfo(Shared::ItemIconManager& icon);
    // Destroys the children of the list's content that are copies ("Clone" in the name).
    static void ClearCopies(const std::shared_ptr<Platform::ScrollRect>& list);
    // A copy of `source` in the list's content (the window itself without one), shown.
    static std::shared_ptr<Platform::SceneObject> CopyInto(const std::shared_ptr<Platform::SceneObject>& source,
                                                           const std::shared_ptr<Platform::ScrollRect>& list,
                                                           const std::shared_ptr<Platform::SceneObject>& fallback);

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void createTotalAcquiredItemList(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& results);

    std::vector<std::weak_ptr<Shared::ItemIconManager>> _icons;
    std::vector<std::weak_ptr<BattleSkipResultPanel>> _panels;
    std::weak_ptr<InputController> _locked;
    bool _holdsLock = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
