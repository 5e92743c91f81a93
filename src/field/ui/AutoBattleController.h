#pragma once

namespace Quillmere::Voranth2::Scenes::Field {

// Auto battle: while on, the field spawns enemy symbols around the own avatar without
// walking and waits between battles until the main party's MP is full again. The switch
// outlives the field scene, so auto battle carries on across the battles it starts.
class AutoBattleController {
public:
    static constexpr int LessMpPercent = 33;

    // The field scene makes one and keeps it for the scene's life.
    AutoBattleController();
    ~AutoBattleController();
    AutoBattleController(const AutoBattleController&) = delete;
    AutoBattleController& operator=(const AutoBattleController&) = delete;

    // The driver of the running field, or null.
    static AutoBattleController* Current();

    static bool& AutoMode();
    static void ResetStatics() { AutoMode() = false; }

    // The main party is recovering MP; set at 33 % or less, cleared when all are full.
    bool IsLessMpMainParty = false;

    // The HUD's on/off toggle; cannot switch on without AP.
    void ChangeAutoMode();
    // Off, and the saved flag cleared: the player took over. Needs no running field.
    static void StopAutoMode();
    // The canvas's auto-battle indicator shown or hidden; nothing without a canvas.
    static void ShowIndicator(bool shown);
    // One step of the driver per frame in Ready.
    void Update();
    bool CanUpdateTimer();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
