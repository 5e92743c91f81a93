#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/Unit.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// One icon of a unit's buff row: the effect's picture and, for a value above 0, the value
// followed by "%".
class BattleBuffIcon : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> image;
    std::shared_ptr<Platform::Text> valueText;
    Buff buff;
    std::string info;

    // An icon object under `parent` (keeping its local placement).
    static std::shared_ptr<BattleBuffIcon> Build(const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(std::shared_ptr<const Platform::Texture> a_texture, const Buff& a_buff, const std::string& a_info);
    void UpdateBuffValue(int value);
    // The same effect type and buff group.
    bool isSameBuff(const Buff& other) const {
        return buff.effect_type == other.effect_type && buff.buff_group == other.buff_group;
    }

protected:
    void OnDestroy() override {
        if (image) image->texture = nullptr;
    }
};

// The buff row of one battle unit: its active buffs as icons under its gauge, three at a
// time, turning to the next page every second of game time.
class BattleBuffFrame {
public:
    static constexpr int CHANGE_BUFF_INTERVAL = 1000;
    static constexpr int IconsPerPage = 3;

    BattleBuffFrame() = default;
    explicit BattleBuffFrame(std::shared_ptr<Platform::SceneObject> iconParent) : _buffIconParent(std::move(iconParent)) {}
    ~BattleBuffFrame() { Dispose(); }
    BattleBuffFrame(const BattleBuffFrame&) = delete;
    BattleBuffFrame& operator=(const BattleBuffFrame&) = delete;

    // Where the icons go; pointing it elsewhere moves the icons there.
    const std::shared_ptr<Platform::SceneObject>& buffIconParent() const { return _buffIconParent; }
    void buffIconParent(std::shared_ptr<Platform::SceneObject> parent);
    const std::vector<std::shared_ptr<BattleBuffIcon>>& buffIconList() const { return _buffIconList; }
    // The own unit's overlay shows no icons of its own.
    bool iconParentActive = true;
    int currentShowIndex = 0;

    void BuffNotify(const std::shared_ptr<Buff>& buff);
    void BuffStart(const std::shared_ptr<Buff>& buff);
    void BuffEnd(const std::shared_ptr<Buff>& buff);
    void Restart() { ShowIndexBuff(0); }
    void ShowIndexBuff(int index);
    void UpdateBuffIcon();
    void Update() { UpdateBuffIcon(); }
    void Clear();
    void ClearIcons() { Clear(); }
    void Dispose();

private:
    void Add(const Buff& buff);
    void Remove(const Buff& buff);
    std::shared_ptr<Platform::SceneObject> _buffIconParent;
    std::vector<std::shared_ptr<BattleBuffIcon>> _buffIconList;
    int64_t buffStartTimer = 0;
    int64_t buffChangeTimer = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
