#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::VO {
struct EnemyUnitMasterVO;
struct ItemMasterVO;
struct ItemResourceResultVO;
}  // namespace Quillmere::Voranth2::VO

namespace Quillmere::Voranth2::Scenes::Field::Mission {

// The picture at `address` into `image`, hidden until it has arrived through the field's
// asset loader.
void LoadMissionIcon(const std::shared_ptr<Platform::RawImage>& image, const std::string& address);

// One target enemy of the detail panel: its icon, its name and the player's progress.
class TargetEnemyManager : public Platform::Cloneable<TargetEnemyManager> {
public:
    std::shared_ptr<Platform::RawImage> _icon;
    std::shared_ptr<Platform::Text> _name, _progress;

    TargetEnemyManager() = default;
    TargetEnemyManager(const TargetEnemyManager& other)
        : Platform::Cloneable<TargetEnemyManager>(other), _icon(other._icon), _name(other._name), _progress(other._progress) {}

    void Initialize(const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy);
    void updateProgress(int current, int toReach);
    void show();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

// The reward row of the detail panel.
class RewardItemManager : public Platform::Cloneable<RewardItemManager> {
public:
    std::shared_ptr<Platform::RawImage> _icon;
    std::shared_ptr<Platform::Text> _title, _name, _num;

    RewardItemManager() = default;
    RewardItemManager(const RewardItemManager& other)
        : Platform::Cloneable<RewardItemManager>(other), _icon(other._icon), _title(other._title), _name(other._name), _num(other._num) {}

    // The heading tells a first clear's reward from the repeat one.
    void Initialize(const std::shared_ptr<VO::ItemMasterVO>& item, bool isFirstChallenge);
    void UpdateItemNum(int num);
    void show();

    static const Platform::Color& FirstRewardColor();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

// One received reward: its icon, name and count.
class RecievedRewardItemManager : public Platform::Cloneable<RecievedRewardItemManager> {
public:
    std::shared_ptr<Platform::RawImage> _itemIcon;
    std::shared_ptr<Platform::Text> _itemName, _rewardNum;

    RecievedRewardItemManager() = default;
    RecievedRewardItemManager(const RecievedRewardItemManager& other)
        : Platform::Cloneable<RecievedRewardItemManager>(other),
          _itemIcon(other._itemIcon),
          _itemName(other._itemName),
          _rewardNum(other._rewardNum) {}

    void Initialize(const std::shared_ptr<VO::ItemResourceResultVO>& reward);

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
