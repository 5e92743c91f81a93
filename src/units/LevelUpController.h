#pragma once

#include <functional>
#include <memory>

#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The level-up panel of the unit menu. While its button is held the player's money flows
// into the unit's experience, one for one, faster with every level and with a short pause
// at each; the release pays for the completed levels in one request and counts the
// unfinished level back on screen.
class LevelUpController : public Platform::Component {
public:
    static const Platform::Color AFTER_LEVEL_COLOR, NORMAL_LEVEL_COLOR;

    std::shared_ptr<Platform::Text> _currentExpTxt, _nextExpTxt, _beforeLevel, _afterLevel, _maxLevel, _haveMoney;
    std::shared_ptr<Platform::Image> _expGauge, _expBGuage;
    std::shared_ptr<Platform::Animator> _levelUpAnime, _menuAnim;
    std::shared_ptr<Platform::Button> _executeButton;
    std::shared_ptr<Platform::RawImage> _charaImage;
    std::shared_ptr<Platform::ParticleSystem> _lvupPaticle, _lvupPaticle1, _lvupPaticle2, _lvupPaticle3;

    void initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void(int)> callback);
    // Told instead of the callback, with the levels bought, when the show did not play out on
    // this unit: the panel was hidden at the reply or during the show, or took another unit
    // meanwhile. Without it the callback is told.
    void SetShowCut(std::function<void(int)> cut) { _showCutCallback = std::move(cut); }
    void PressDown();
    void PushUp();
    void Cancel() { _buttonDown = false; }
    void LevelUpDisplayOn();
    void LevelUpDisplayOff();

    float animSpeed() const;
    bool buttonDown() const { return _buttonDown; }
    int currentExp() const { return _currentExp; }
    int currentLevel() const { return _currentLevel; }
    int currentMoney() const { return _currentMoney; }
    int nessaryMoney() const { return _nessaryMoney; }
    int maxExp() const { return _maxExp; }
    int levelsGained() const { return lvup_cnt; }
    bool pausing() const { return _pressSec < 0; }
    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }

    // The panel under `parent`: the hold button "LvUpExecuteButton" and the labels.
    static std::shared_ptr<LevelUpController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnEnable() override { LevelUpDisplayOn(); }
    void OnDisable() override { LevelUpDisplayOff(); }
    void Update() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void SetExeButton();
    void SetData();
    void InitCurrentLevelParam();
    void UpdateGauge();
    void UpdateMoney();
    void LevelUp();
    void LoadPortrait();
    int MaxLevel() const;
    // The reply: the show when the panel is out, and in every case the callback once.
    void OnLevelUpReply(std::shared_ptr<VO::UnitVO> unit);
    Platform::Routine LevelUpAnimation(std::shared_ptr<VO::UnitVO> unit);

    std::function<void(int)> _callback, _showCutCallback;
    std::shared_ptr<VO::UnitVO> _unitVO;
    bool _buttonDown = false;
    int _cacheExp = 0, _currentExp = 0, _currentLevel = 0, _originMoney = 0, _nessaryMoney = 0, _currentMoney = 0,
        _maxExp = 0, _upExpPerSec = 0;
    float _pressSec = 0.0f;
    int lvup_cnt = 0;
    // The level being filled has no row: the fill stops there as at the cap.
    bool _rowMissing = false;
    // Counts set-ups, so a portrait asked for by an earlier unit lands nowhere.
    int _build = 0;
    std::vector<Platform::HookHandle> _bindings;
    std::vector<int> _triggerIds;
    // Tells the callback when the running show is cut short by the panel going.
    Platform::HookHandle _showCut;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
