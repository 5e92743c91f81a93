#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "model/field/FieldObjectVO.h"
#include "model/master/FieldMasterRows.h"
#include "platform/content/TemplateAsset.h"
#include "platform/input/TapGesture.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Field {

class InputController;

// The minimap picture: it spans field x and z from -mapSize to +mapSize.
class MiniMapImage : public Platform::Cloneable<MiniMapImage> {
public:
    int mapSize = 100;
    int MapSize() const { return mapSize; }

    // The template type "MiniMapImage" ({"mapSize": N}); once.
    static void Register();
};

// A goal's icon: the large picture for the quest's last goal, the small one otherwise.
class IconEnemy : public Platform::Cloneable<IconEnemy> {
public:
    Platform::Ref<Platform::SceneObject> largeImage;
    Platform::Ref<Platform::SceneObject> smallImage;
    bool largeFlag = false;

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

// An object's icon: its mark, and a detail picture that only the large view shows.
class IconGimmick : public Platform::Cloneable<IconGimmick> {
public:
    Platform::Ref<Platform::Image> markImage;
    Platform::Ref<Platform::Image> detailImage;
    std::shared_ptr<const Platform::Sprite> markTexture;
    std::shared_ptr<const Platform::Sprite> detalTexture;

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

// The HUD's square map of the field: a 200 x 200 view that a tap zooms to 600 x 600 over a
// dimmed backdrop, with an icon per object, the own avatar as an arrow and the walk's
// destination; a tap on the large view walks the avatar there, to a nearby icon's object
// when one is close. As the quest menus' preview it shows a quest field's common objects.
class MiniMap : public Platform::Cloneable<MiniMap> {
public:
    static constexpr float SmallWidth = 200.0f, SmallHeight = 200.0f;
    static constexpr float LargeWidth = 600.0f, LargeHeight = 600.0f;
    static constexpr float TweenDuration = 0.3f;
    static constexpr float ZoomRate = 3.0f;
    static constexpr float IconScale = 1.0f / 3.0f;
    static constexpr float AdhereRange = 16.0f;
    // Added to a point of the map root's rectangle (from its top-left pivot) for map units.
    static constexpr glm::vec2 centerOffset{-100.0f, 100.0f};
    static constexpr glm::vec4 modalOnColor{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr glm::vec4 modalOffColor{0.0f, 0.0f, 0.0f, 0.0f};

    enum class State { Small = 0, Large = 1 };
    enum class MarkSpriteNo { NoImage = 0, Boss, Enemy, SmallShrine, SearchPoint, Shop, TreasureBox, ProductionPot, Quest };
    enum class DetailSpriteNo {
        NoImage = 0, Tree, Bush, FishingSpot, SmallShrine, Deposits, Shop, TreasureBox, ProductionPot, Quest
    };
    struct IconSprite {
        int MarkSpriteInt = 0;
        int DetailSpriteInt = 0;
    };
    // The mark and detail pictures of a kind; a kind the table lacks gets none.
    static IconSprite IconSpriteOf(VO::FieldObjectKind kind);

    // The panel with its default layout under `parent` (the field HUD): the small view in the
    // top-left corner, below the channel button.
    static std::shared_ptr<MiniMap> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Loads the map picture of `assetCode` and builds the icons: from that master row's
    // common objects when one is given, else from the field's spawned objects.
    void Setup(const std::string& assetCode, std::shared_ptr<VO::FieldMasterVO> fieldMasterVO);
    // A preview of the quest field's map; nothing for a quest without a master row.
    void SetupFromQuestCode(int questCode);
    // From now on taps do nothing.
    void DisableMapZoom() { disabledMapZoom = true; }
    // The backdrop's button: back to the small view.
    void OnClickModal();

    void Show();
    void Hide();
    bool IsShown() const;

    // A field position as a point of the map.
    glm::vec2 ToMap(const glm::vec3& fieldPosition) const { return {fieldPosition.x * mapScale, fieldPosition.z * mapScale}; }
    // The point of the map under a screen point, seen through the field's UI camera.
    bool ScreenToMap(const glm::vec2& screenPoint, glm::vec2& mapPoint) const;

    // Given with the panel (Build makes them; a bare panel makes what it lacks on waking).
    Platform::Ref<Platform::Image> modal;
    Platform::Ref<Platform::Button> modalButton;
    Platform::Ref<Platform::RectTransform> mapRoot;
    Platform::Ref<Platform::SceneObject> playerLayer, destinationLayer, gimmickLayer;
    Platform::Ref<Platform::SceneObject> playerIconTemplate, destinationIconTemplate;
    Platform::Ref<IconGimmick> gimmickIconTemplate;
    Platform::Ref<IconEnemy> enemyIconTemplate;
    std::vector<std::shared_ptr<const Platform::Sprite>> markSprites, detailSprites;
    Platform::Ref<Platform::TapGesture> tapGesture;

    // Run-time state.
    std::shared_ptr<Platform::TemplateAsset> loadedModel;
    std::shared_ptr<Platform::SceneObject> mapObject;
    std::shared_ptr<MiniMapImage> miniMapImage;
    std::shared_ptr<VO::FieldMasterVO> fieldMasterVO;
    std::shared_ptr<Platform::SceneObject> playerIcon, destinationIcon;
    // By the object's master code.
    std::map<int, std::shared_ptr<Platform::SceneObject>> gimmickIcons;
    float mapScale = 1.0f;
    State state = State::Small;
    Platform::TweenHandle zoomTween, modalTween;
    bool IsQuestSelect = false;
    bool disabledMapZoom = false;

    // The live field's objects the icons stand for; the spawned ones unless a test gives others.
    std::function<std::vector<std::shared_ptr<VO::FieldObjectVO>>()> spawnedObjects;

    MiniMap() = default;
    MiniMap(const MiniMap& o);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void EnsureParts();
    // The tap gesture's screen area is the map root's rectangle on screen.
    void UpdateTapArea();
    void SetupMap(const std::shared_ptr<Platform::TemplateAsset>& model, const std::shared_ptr<VO::FieldMasterVO>& master);
    void ClearMap();
    void CreateIcon(const VO::FieldObjectMasterVO& row);
    std::vector<std::shared_ptr<VO::FieldObjectVO>> Spawned() const;
    void OnTapped(const glm::vec2& screenPoint);
    void Expand();
    void Reduce();
    void StopTweens();
    void SetDetailsShown(bool shown);
    void SetDestination(const glm::vec2& screenPoint);
    // Back to the small view at once, giving back the lock of the large one.
    void ResetToSmall();
    void SetDestinationPosition(const glm::vec3& fieldPosition);
    void SetDestinationActive(bool active);
    std::weak_ptr<MiniMap> Weak();

    // The input whose lock the large view holds.
    Platform::Ref<InputController> _lockedInput;
    bool _holdsLock = false;
    bool _callbacksRegistered = false;
    Platform::HookHandle _tapEvent, _modalClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
