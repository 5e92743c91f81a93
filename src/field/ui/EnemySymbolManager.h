#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace Quillmere::Voranth2::Scenes::Field {

class EnemySymbol;

// Decides when and where an enemy symbol comes up near the own avatar on a field with
// encounters, and keeps the symbols spawned until they are removed.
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

    // The symbols spawned and not removed yet.
    std::vector<std::shared_ptr<EnemySymbol>> List;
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
    // Takes it off the list and lets it vanish.
    void VanishEnemySymbol(const std::shared_ptr<EnemySymbol>& symbol);
    // Removes every symbol and restarts the timer at 0.
    void VanishAllEnemySymbol();
    void ResetTimer(float time) {
        passageTimer = time;
        JudgeTime = PopStartTime;
    }
    // The first listed symbol, or null.
    std::shared_ptr<EnemySymbol> PopedEnemySymbol() const;
    int PopedEnemySymbolNum() const { return static_cast<int>(List.size()); }
    // Half-width of the spawn sector in degrees.
    float PopAngle() const;
    // A reachable point 5 ahead of the own avatar within the spawn sector; none without
    // an avatar, a surface near the drawn point or a path to it.
    std::optional<glm::vec3> GetPopPoint() const;
    // Rolls that won so far, whether or not a symbol could come up.
    int spawnRequests() const { return _spawnRequests; }

private:
    void CreateEnemySymbol();

    int _spawnRequests = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
