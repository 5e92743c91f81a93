#pragma once

namespace Quillmere::Voranth2::Scenes::Field {

// Decides when an enemy symbol comes up near the own avatar on a field with encounters.
// The spawn timer, its rolls and the pause count run; the symbols themselves are not
// spawned yet, so a winning roll only restarts the timer.
class EnemySymbolManager {
public:
    static constexpr float PopStartTime = 4.0f;
    static constexpr float PopForceTime = 10.0f;
    static constexpr float PopTimeRange = PopForceTime - PopStartTime;
    static constexpr float JudgeInterval = 1.0f;
    static constexpr float PopDistance = 5.0f;

    // The field scene makes one and keeps it for the scene's life.
    EnemySymbolManager();
    ~EnemySymbolManager();
    EnemySymbolManager(const EnemySymbolManager&) = delete;
    EnemySymbolManager& operator=(const EnemySymbolManager&) = delete;

    // The spawner of the running field, or null.
    static EnemySymbolManager* Current();

    float passageTimer = 0.0f;
    float JudgeTime = PopStartTime;
    int inPauseCount = 0;

    // Restarts the timer: at 4 s with auto battle on, else at 0.
    void Setup();
    // One frame of the spawn timer.
    void UpdateTimer();
    void PauseIn() { ++inPauseCount; }
    // Never below 0.
    void PauseOut() {
        if (inPauseCount > 0) --inPauseCount;
    }
    // Pauses count only while auto battle is off.
    bool IsPause() const;
    bool IsEncoutable() const;
    // Removes every symbol and restarts the timer at 0.
    void VanishAllEnemySymbol();
    void ResetTimer(float time) {
        passageTimer = time;
        JudgeTime = PopStartTime;
    }
    // No symbol is spawned yet: none listed.
    int PopedEnemySymbolNum() const { return 0; }
    // Half-width of the spawn sector in degrees.
    float PopAngle() const;
    // Spawns that the timer asked for so far.
    int spawnRequests() const { return _spawnRequests; }

private:
    void CreateEnemySymbol() { ++_spawnRequests; }

    int _spawnRequests = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
