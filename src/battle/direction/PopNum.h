#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// The digit and label sprites of the floating numbers, named by their sprite names.
struct BattleNumAsset {
    using Digits = std::array<std::string, 10>;
    Digits dm, o_dm, hl, hl_mp, o_po;
    std::string criticalBg, doubleAttack, counterAttack, chaseAttack, weakAttack;
    // The sets the content names: "<set>_<digit>" and the labels by their own names.
    static BattleNumAsset Named();
};

// One number on screen: its digits pop in, it shakes, rises and fades on the game clock,
// and it goes when its last move ends. Drawn only while its overlay faces the camera.
class PopNum : public Platform::Component {
public:
    enum class NumType { None = 0, AllyNormal, AllyCritical, EnemyNormal, EnemyCritical, RecoverHP, RecoverMP, Poison };
    static constexpr float Scale = 100.0f;

    struct Digit {
        std::string sprite;
        float popAt = 0.0f;      // when its pop-in starts
        float targetScale = 1.0f;
    };
    struct Motion {
        float dispRatio = 1.0f;
        float moveRatio = 1.0f;
        bool quartic = false;  // quartic ease-out, else linear
        bool shake = false;
    };

    NumType type = NumType::None;
    std::string text;
    std::vector<Digit> digits;
    float scale = 70.0f;
    glm::vec3 basePosition{0.0f};
    bool criticalMark = false;
    bool weakMark = false;
    bool doubleLabel = false;
    bool counterLabel = false;
    // The battle's time scale when it was made (1.5 while fast).
    float T = 1.0f;
    Motion motion;
    // Where the rise and the fade stand: read every frame.
    float rise = 0.0f;
    float alpha = 1.0f;
    bool visible = true;
    float elapsed = 0.0f;
    // The overlay's depth seen from the camera; a number behind it is not drawn.
    float overlayDepth = 1.0f;

    void Init(NumType type, int value, const BattleNumAsset& asset, float timeScale);
    // Seconds of game time until it goes.
    float Lifetime() const;
    float D() const { return 2.0f * motion.dispRatio * T; }
    float Distance() const { return 100.0f / motion.moveRatio; }
    // Where it stands `t` seconds of game time after it was made.
    void Sample(float t);

protected:
    void Update() override;
};

// Shows the numbers of one unit: damage, recoveries and poison, with their marks. The unit
// keeps a line per number it asked for ("damage 300", "heal 20", "mp 5", "poison 12").
class PopNumEmitter {
public:
    std::vector<std::string> numbers;
    std::optional<BattleNumAsset> battleNumAsset;
    // The unit's overlay the numbers sit on; without one only the lines are kept.
    std::shared_ptr<Platform::SceneObject> overlay;
    glm::vec3 centerOffset{0.0f};
    // The numbers shown, newest last (gone ones dropped on the next pop).
    std::vector<std::weak_ptr<PopNum>> shown;
    // The double-attack and counter labels made (each goes by itself after 1 s).
    std::vector<std::weak_ptr<Platform::SceneObject>> labels;

    void Pop(std::string line) { numbers.push_back(std::move(line)); }
    void Clear() { numbers.clear(); }

    static float GetScaleRatio(int damage, bool isPlayer);
    static void GetAnimationRatio(int damage, bool isPlayer, float& dispRatio, float& moveRatio);
    // The battle's time scale (1.5 while fast).
    static float BattleTimeScale();

    Platform::Routine PopDamage(std::vector<int> damages, bool isCritical, bool isDouble, bool isCounter, bool isWeak,
                                bool isPlayer, bool isSelf, float delay);
    Platform::Routine PopRecoveryHP(int value, bool isPlayer, float delay);
    Platform::Routine PopRecoveryMP(int value, bool isPlayer, float delay);
    void PopPoison(int value, bool isPlayer);
    void Dispose();

private:
    std::shared_ptr<PopNum> Make(const char* name, PopNum::NumType type, int value);
    void Label(const char* name, const std::string& sprite, const glm::vec3& at, const glm::vec3& base);
    bool Ready(const char* what) const;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
