#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/BattleUnitInfo.h"
#include "battle/ui/BattleLog.h"
#include "battle/ui/LimitGauge.h"
#include "battle/ui/MainPlayerUnitGauge.h"
#include "battle/ui/RestEnemyNum.h"
#include "battle/ui/StampWithBrush.h"
#include "battle/ui/UnitGauge.h"
#include "core/ui/SmokeText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::Battle {

class SkillPropertyRoot;
class SkillButtonBase;

// The battle's head-up display: the units' gauges and plates, the limit gauge, the enemy
// count, the two log panels, the stamp brushes and the battle buttons. The battle scene
// shows and hides it; its taps become battle commands. One lives while the battle scene does.
class BattleUIManager : public Platform::Component {
public:
    static constexpr float RECONNECT_LIMIT = 10.0f;
    // How long a battle caption plays before its animation ends it.
    static constexpr float SmokeTextSeconds = 2.0f;
    static constexpr int MainGaugeSlots = 4;
    static constexpr int SubGaugeSlots = 4;
    static constexpr const char* SurrenderTitle = "撤退";
    static constexpr const char* SurrenderText = "クエストを諦めて撤退します。よろしいですか？";
    static constexpr const char* NoNetworkText = "ネットワークに接続できません。\n接続状態を確認してください。";

    // The live HUD; null while none stands.
    static std::shared_ptr<BattleUIManager> Instance();
    // The HUD with its default layout, under `parent`, with the unit-plate layer beside it.
    static std::shared_ptr<BattleUIManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Template parts.
    std::shared_ptr<Platform::SceneObject> unitInfoLayer;
    std::shared_ptr<Platform::SceneObject> enemyGaugeLayer;
    std::array<std::shared_ptr<MainPlayerUnitGauge>, MainGaugeSlots> playerGauges;
    std::array<std::shared_ptr<SubPlayerUnitGauge>, SubGaugeSlots> subPlayerGaugesA, subPlayerGaugesB;
    std::shared_ptr<Platform::SceneObject> subPlayerNameA, subPlayerNameB;
    std::shared_ptr<StampWithBrush> playerStampWithBrash, subPlayerStampWithBrashA, subPlayerStampWithBrashB;
    std::shared_ptr<RestEnemyNum> resetEnemyNum;
    std::shared_ptr<BattleLog> battleLog, battleLog8;
    std::shared_ptr<Platform::SceneObject> limitGaugeRoot;
    std::shared_ptr<LimitGauge> limitGauge;
    std::shared_ptr<SkillPropertyRoot> skillPropertyRoot;
    std::shared_ptr<Platform::SceneObject> battleButtonRoot;
    std::shared_ptr<Platform::Button> screenButton, helpButton, surrenderButton, speedButton, strategyButton,
        cameraButton, reconnectButton;
    std::shared_ptr<Platform::SceneObject> helpButtonShine, speedButtonShine, strategyButtonShine;
    std::shared_ptr<Core::SmokeText> smokeText;

    int logSize = 4;
    bool IsHelp = false, IsFast = false, IsStrategy = false;
    std::vector<std::shared_ptr<MainPlayerUnitGauge>> entriedPlayerGauges;
    Platform::Ref<Shared::Window::YesNoWindow> surrenderWindow;
    float _reconnectElapseTime = 0.0f;
    // The UI camera's state as the battle scene sets it.
    bool uiCameraAudioListener = true;
    bool uiCameraSolidClear = false;
    // The plates of the units, on the plate layer.
    std::vector<std::shared_ptr<BattleUnitInfo>> unitInfos;

    void Initialize();
    void SetVisible(bool visible);
    bool visible() const;
    void SetButtonEnable(bool value);
    void SetSpeedButtonShine(bool shine);
    void SetHelpButtonShine(bool shine);
    void SetStrategyButtonShine(bool shine);
    void InitLimitGauge();
    void InitRestEnemyNum(int num);
    void DecrimentEnemyNum();
    int restEnemyNum() const { return resetEnemyNum ? resetEnemyNum->restEnemyNum : 0; }

    // A plate over the unit's model, followed through the battle camera.
    std::shared_ptr<BattleUnitInfo> CreateUnitInfo(const std::shared_ptr<Common::Actor>& actor,
                                                   const std::string& unitName);
    // A slot for the unit; null (logged) when its place has no slot.
    std::shared_ptr<MainPlayerUnitGauge> CreateMainPlayerUnitGauge(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    std::shared_ptr<SubPlayerUnitGauge> CreateSubPlayerUnitGauge(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    std::shared_ptr<EnemyUnitGauge> CreateEnemyUnitGauge(const std::shared_ptr<VO::EnemyBattleUnitVO>& enemy,
                                                         const std::string& name);
    // Forgets the plates and gauges of the units of an earlier battle.
    void ClearUnits();

    void ResetMainPlayerGauge();
    void ShowLimitBreakRoot(const std::shared_ptr<MainPlayerUnitGauge>& target);
    void ShowSkillPropertyRoot(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit);
    void ShowSkillPropertyWindow(const std::shared_ptr<SkillButtonBase>& button);
    void AddLog(const std::string& log);
    void ChangeLogSize();
    void ShowStamp(int playerId, const std::string& stamp_name);
    void ShowSmokeText(const std::string& text);
    void SetUICameraAudioListener(bool on) { uiCameraAudioListener = on; }
    void SetUICameraSolidClear() { uiCameraSolidClear = true; }
    void CloseSurrenderWindow();

    void OnClickScreenButton();
    void OnClickHelpButton();
    void OnClickSurrender();
    void OnClickSpeedButton();
    void OnClickStrategyButton();
    void OnClickCameraButton();
    void Reconnect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Platform::HookHandle> _clicks;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
