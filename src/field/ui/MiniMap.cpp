/*
 * Shows the field's minimap with its icons and the avatar's arrow, and turns taps on the large
 * view into walking orders. Setup loads the model; SetupMap places it, sets mapScale (map units
 * per field unit) and has CreateIcon fill gimmickIcons by object code. Update then moves the arrow
 * and shows or hides icons by the state of their objects. Taps switch between Expand and Reduce.
 * The large view holds a lock on the field's input, so each way out of it, OnDisable and OnDestroy
 * included, has to release that lock.
 */
#include "field/ui/MiniMap.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <glm/gtc/quaternion.hpp>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "field/InputController.h"
#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "model/master/QuestMasterRows.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
using Kind = VO::FieldObjectKind;
using Mark = MiniMap::MarkSpriteNo;
using Detail = MiniMap::DetailSpriteNo;

MiniMap::IconSprite Icon(Mark mark, Detail detail) { return {static_cast<int>(mark), static_cast<int>(detail)}; }

// Gives each kind its two pictures as indices into markSprites and detailSprites. Mining,
// harvesting, felling and fishing share the SearchPoint mark and differ only in the detail
// picture, so they can be told apart in the large view alone. A kind without a row gets a default
// IconSprite from IconSpriteOf.
const std::map<Kind, MiniMap::IconSprite>& fieldObjectKindToIconSprite() {
    static const std::map<Kind, MiniMap::IconSprite> table{
        {Kind::start, Icon(Mark::NoImage, Detail::NoImage)},
        {Kind::goal, Icon(Mark::Boss, Detail::NoImage)},
        {Kind::treasure_box, Icon(Mark::TreasureBox, Detail::TreasureBox)},
        {Kind::mining, Icon(Mark::SearchPoint, Detail::Deposits)},
        {Kind::harvesting, Icon(Mark::SearchPoint, Detail::Bush)},
        {Kind::felling, Icon(Mark::SearchPoint, Detail::Tree)},
        {Kind::fishing, Icon(Mark::SearchPoint, Detail::FishingSpot)},
        {Kind::bazaar, Icon(Mark::Shop, Detail::Shop)},
        {Kind::shop, Icon(Mark::Shop, Detail::Shop)},
        {Kind::production_pot, Icon(Mark::ProductionPot, Detail::ProductionPot)},
        {Kind::mission, Icon(Mark::Shop, Detail::Shop)},
        {Kind::quest_group, Icon(Mark::Quest, Detail::Quest)},
        {Kind::ornament, Icon(Mark::NoImage, Detail::NoImage)},
        {Kind::enemy_pop, Icon(Mark::SmallShrine, Detail::SmallShrine)},
        {Kind::tutorial_boss, Icon(Mark::Boss, Detail::NoImage)},
        {Kind::tutorial_npc, Icon(Mark::Enemy, Detail::NoImage)},
    };
    return table;
}

// The range check makes a negative index or a picture list that is too short end as no picture
// instead of a read outside the list.
std::shared_ptr<const Platform::Sprite> SpriteAt(const std::vector<std::shared_ptr<const Platform::Sprite>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<Platform::SceneObject> UiObject(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                                glm::vec2 size, bool stretch = false) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = size;
    // With the anchors spread over the parent, sizeDelta is the difference from the parent's size.
    // It must be zero to fill the parent exactly, so the given size is dropped.
    if (stretch) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    }
    return o;
}

std::shared_ptr<Platform::Image> Picture(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                         glm::vec2 size) {
    auto image = UiObject(name, parent, size)->AddComponent<Platform::Image>();
    image->raycastTarget = false;
    return image;
}

// The mark and detail pictures, in the order of their enumerations.
std::vector<std::shared_ptr<const Platform::Sprite>> Sprites(std::initializer_list<const char*> names, float side) {
    std::vector<std::shared_ptr<const Platform::Sprite>> list;
    for (const char* name : names) list.push_back(std::make_shared<Platform::Sprite>(Platform::Sprite{name, side, side}));
    return list;
}

// Taking the sound as a member pointer keeps the null check in one place; without sound assets
// nothing is played.
void PlaySE(void (Core::Sound::SESoundAssets::*play)()) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) (se->*play)();
}

// Null without a player and for a quest code of 0 or less; CreateIcon takes null as no quest
// running.
std::shared_ptr<VO::QuestVO> CurrentQuest() {
    auto me = VO::PlayerState::MyPlayer();
    if (!me || me->current_quest_code <= 0) return nullptr;
    return VO::QuestVOs::FindByQuestCode(me->current_quest_code);
}
}  // namespace

// --- pictures and icons ------------------------------------------------------

void MiniMapImage::Register() {
    // Setup calls this every time, while the reader is registered once per process.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ComponentReaders::Register(
            "MiniMapImage", [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext&) {
                auto image = obj.AddComponent<MiniMapImage>();
                if (auto* size = o.if_contains("mapSize")) {
                    // A size written as 12.0 is refused as well: Boost.JSON holds it as a double,
                    // and is_int64 is then false.
                    if (!size->is_int64()) throw Platform::TemplateError("MiniMapImage.mapSize is not a whole number");
                    image->mapSize = static_cast<int>(size->as_int64());
                }
            });
    });
}

// Shows exactly one of the two pictures. The choice waits for Start because CreateIcon sets
// largeFlag after Instantiate; changing the flag later does not switch the pictures.
void IconEnemy::Start() {
    if (auto large = largeImage.get()) large->SetActive(largeFlag);
    if (auto small = smallImage.get()) small->SetActive(!largeFlag);
}

void IconEnemy::OnCloned(const Platform::CloneMap& map) {
    map.Remap(largeImage);
    map.Remap(smallImage);
}

void IconGimmick::Start() {
    if (auto mark = markImage.get()) mark->sprite = markTexture;
    if (auto detail = detailImage.get()) {
        detail->sprite = detalTexture;
        // The detail picture belongs to the large view and is brought up by SetDetailsShown.
        if (auto o = detail->object()) o->SetActive(false);
    }
}

void IconGimmick::OnCloned(const Platform::CloneMap& map) {
    map.Remap(markImage);
    map.Remap(detailImage);
}

MiniMap::IconSprite MiniMap::IconSpriteOf(VO::FieldObjectKind kind) {
    const auto& table = fieldObjectKindToIconSprite();
    auto it = table.find(kind);
    return it == table.end() ? IconSprite{} : it->second;
}

// --- the panel ---------------------------------------------------------------

MiniMap::MiniMap(const MiniMap& o)
    : Cloneable(o),
      modal(o.modal),
      modalButton(o.modalButton),
      mapRoot(o.mapRoot),
      playerLayer(o.playerLayer),
      destinationLayer(o.destinationLayer),
      gimmickLayer(o.gimmickLayer),
      playerIconTemplate(o.playerIconTemplate),
      destinationIconTemplate(o.destinationIconTemplate),
      gimmickIconTemplate(o.gimmickIconTemplate),
      enemyIconTemplate(o.enemyIconTemplate),
      markSprites(o.markSprites),
      detailSprites(o.detailSprites),
      tapGesture(o.tapGesture),
      IsQuestSelect(o.IsQuestSelect),
      disabledMapZoom(o.disabledMapZoom),
      spawnedObjects(o.spawnedObjects) {}

// The copied references still point at the source panel's parts; without the remapping a cloned
// panel would move and recolour the original's. A new reference to a part needs a line here and
// one in the copy constructor. Icons, tweens, subscriptions and the input lock are not copied, so
// a clone makes its own in Start and OnEnable.
void MiniMap::OnCloned(const Platform::CloneMap& map) {
    map.Remap(modal);
    map.Remap(modalButton);
    map.Remap(mapRoot);
    map.Remap(playerLayer);
    map.Remap(destinationLayer);
    map.Remap(gimmickLayer);
    map.Remap(playerIconTemplate);
    map.Remap(destinationIconTemplate);
    map.Remap(gimmickIconTemplate);
    map.Remap(enemyIconTemplate);
    map.Remap(tapGesture);
}

std::weak_ptr<MiniMap> MiniMap::Weak() { return std::static_pointer_cast<MiniMap>(shared_from_this()); }

std::shared_ptr<MiniMap> MiniMap::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    // A full-screen panel: the backdrop fills it, the map root sits in its top-left corner.
    auto root = UiObject("MiniMap", parent, {0.0f, 0.0f}, true);
    // The root stays off until every reference is set. EnsureParts, run from Awake, makes whatever
    // it finds unset, and OnEnable needs tapGesture; run halfway through, they would add second
    // layers or miss the tap subscription.
    root->SetActive(false);
    auto modalObject = UiObject("MiniMapModal", root, {0.0f, 0.0f}, true);
    auto backdrop = modalObject->AddComponent<Platform::Image>();
    backdrop->color = modalOffColor;
    auto button = modalObject->AddComponent<Platform::Button>();
    modalObject->SetActive(false);

    auto mapObject = UiObject("MiniMapRoot", root, {SmallWidth, SmallHeight});
    auto rect = mapObject->GetComponent<Platform::RectTransform>();
    // Anchor and pivot both lie on the top-left corner, so the offset of 10 right and 80 down
    // holds for any canvas size and the zoom grows the map right and down from that corner.
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {10.0f, -80.0f};
    auto frame = mapObject->AddComponent<Platform::Image>();
    frame->raycastTarget = false;
    // The order of creation is the drawing order: object icons lowest, then the destination
    // marker, with the avatar's arrow on top. EnsureParts keeps the same order.
    auto gimmicks = UiObject("GimmickLayer", mapObject, {0.0f, 0.0f}, true);
    auto destination = UiObject("DestinationLayer", mapObject, {0.0f, 0.0f}, true);
    auto player = UiObject("PlayerLayer", mapObject, {0.0f, 0.0f}, true);

    // The inactive parent keeps the templates out of sight while they stay active in themselves,
    // so a clone placed under a layer can show without being switched on.
    auto templates = Platform::SceneObject::Create("Templates", root);
    templates->SetActive(false);
    auto arrow = Picture("MiniMapPlayerIcon", templates, {48.0f, 48.0f});
    arrow->sprite = std::make_shared<Platform::Sprite>(Platform::Sprite{"minimap_player_arrow", 48.0f, 48.0f});
    auto marker = Picture("MiniMapDestinationIcon", templates, {48.0f, 48.0f});
    marker->sprite = std::make_shared<Platform::Sprite>(Platform::Sprite{"minimap_destination", 48.0f, 48.0f});

    auto icon = UiObject("IconGimmick", templates, {60.0f, 60.0f});
    auto iconC = icon->AddComponent<IconGimmick>();
    iconC->markImage = Picture("Mark", icon, {60.0f, 60.0f});
    iconC->detailImage = Picture("Detail", icon, {90.0f, 90.0f});
    auto goal = UiObject("IconEnemy", templates, {60.0f, 60.0f});
    auto goalC = goal->AddComponent<IconEnemy>();
    auto large = Picture("Large", goal, {90.0f, 90.0f});
    large->sprite = std::make_shared<Platform::Sprite>(Platform::Sprite{"minimap_goal_large", 90.0f, 90.0f});
    auto small = Picture("Small", goal, {60.0f, 60.0f});
    small->sprite = std::make_shared<Platform::Sprite>(Platform::Sprite{"minimap_goal_small", 60.0f, 60.0f});
    goalC->largeImage = large->object();
    goalC->smallImage = small->object();

    auto map = root->AddComponent<MiniMap>();
    map->modal = backdrop;
    map->modalButton = button;
    map->mapRoot = rect;
    map->gimmickLayer = gimmicks;
    map->destinationLayer = destination;
    map->playerLayer = player;
    map->playerIconTemplate = arrow->object();
    map->destinationIconTemplate = marker->object();
    map->gimmickIconTemplate = iconC;
    map->enemyIconTemplate = goalC;
    // Icon casts the enumerators to integers and SpriteAt uses them as indices. Inserting or
    // moving a name here without the same change in MarkSpriteNo gives the marks after it the
    // wrong pictures.
    map->markSprites = Sprites({"", "minimap_mark_boss", "minimap_mark_enemy", "minimap_mark_small_shrine",
                                "minimap_mark_search_point", "minimap_mark_shop", "minimap_mark_treasure_box",
                                "minimap_mark_production_pot", "minimap_mark_quest"},
                               60.0f);
    // Tied to DetailSpriteNo in the same way, and its order is not that of the marks: the tree
    // comes second here, the boss there.
    map->detailSprites = Sprites({"", "minimap_detail_tree", "minimap_detail_bush", "minimap_detail_fishing_spot",
                                  "minimap_detail_small_shrine", "minimap_detail_deposits", "minimap_detail_shop",
                                  "minimap_detail_treasure_box", "minimap_detail_production_pot",
                                  "minimap_detail_quest"},
                                 90.0f);
    map->tapGesture = root->AddComponent<Platform::TapGesture>();
    root->SetActive(true);
    return map;
}

// Completes a panel whose template leaves parts out. What is already set is kept, so a panel from
// Build passes through with no new parts and only its gesture adjusted.
void MiniMap::EnsureParts() {
    auto self = object();
    if (!self) return;
    if (!mapRoot) {
        auto rect = self->GetComponent<Platform::RectTransform>();
        if (!rect) {
            rect = self->AddComponent<Platform::RectTransform>();
            rect->sizeDelta = {SmallWidth, SmallHeight};
            rect->pivot = {0.0f, 1.0f};
        }
        mapRoot = rect;
    }
    // The layers go under the map root and not under the panel, so that the icons move and zoom
    // with the map.
    auto root = mapRoot->object();
    auto layer = [&](Platform::Ref<Platform::SceneObject>& ref, const char* name) {
        if (!ref) ref = UiObject(name, root, {0.0f, 0.0f}, true);
    };
    layer(gimmickLayer, "GimmickLayer");
    layer(destinationLayer, "DestinationLayer");
    layer(playerLayer, "PlayerLayer");
    if (!playerIconTemplate || !destinationIconTemplate || !gimmickIconTemplate || !enemyIconTemplate) {
        auto templates = Platform::SceneObject::Create("Templates", self);
        templates->SetActive(false);
        if (!playerIconTemplate) playerIconTemplate = Picture("MiniMapPlayerIcon", templates, {48.0f, 48.0f})->object();
        if (!destinationIconTemplate)
            destinationIconTemplate = Picture("MiniMapDestinationIcon", templates, {48.0f, 48.0f})->object();
        if (!gimmickIconTemplate) {
            auto icon = UiObject("IconGimmick", templates, {60.0f, 60.0f});
            auto c = icon->AddComponent<IconGimmick>();
            c->markImage = Picture("Mark", icon, {60.0f, 60.0f});
            c->detailImage = Picture("Detail", icon, {90.0f, 90.0f});
            gimmickIconTemplate = c;
        }
        if (!enemyIconTemplate) {
            auto icon = UiObject("IconEnemy", templates, {60.0f, 60.0f});
            auto c = icon->AddComponent<IconEnemy>();
            c->largeImage = Picture("Large", icon, {90.0f, 90.0f})->object();
            c->smallImage = Picture("Small", icon, {60.0f, 60.0f})->object();
            enemyIconTemplate = c;
        }
    }
    if (!tapGesture) {
        auto tap = self->GetComponent<Platform::TapGesture>();
        tapGesture = tap ? tap : self->AddComponent<Platform::TapGesture>();
    }
    // The panel takes its fingers from the field's input under it.
    if (auto tap = tapGesture.get()) tap->exclusive = true;
    UpdateTapArea();
}

void MiniMap::UpdateTapArea() {
    auto tap = tapGesture.get();
    if (!tap) return;
    tap->screenArea = {0.0f, 0.0f, -1.0f, -1.0f};  // none until the map root is placed
    auto root = mapRoot.get();
    auto o = root ? root->object() : nullptr;
    if (!o) return;
    const Platform::UiRect r = Platform::RectTransform::CanvasRect(*o);
    auto canvas = Platform::Canvas::RootCanvasOf(*o);
    // The rectangle is in canvas units and the gesture's area in screen pixels. At a scale factor
    // of 1.5, a map 200 units wide gets an area 300 pixels wide. No canvas, or a factor of 0,
    // counts as 1.
    const float factor = canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
    tap->screenArea = {r.x * factor, r.y * factor, r.width * factor, r.height * factor};
}

void MiniMap::Awake() { EnsureParts(); }

void MiniMap::Start() {
    UpdateTapArea();
    // Gives null when the template or the layer is missing, which is why the users of both icons
    // ask IsAlive first.
    auto makeIcon = [](const Platform::Ref<Platform::SceneObject>& templ, const Platform::Ref<Platform::SceneObject>& layer) {
        auto t = templ.get();
        auto l = layer.get();
        if (!t || !l) return std::shared_ptr<Platform::SceneObject>();
        auto icon = Platform::Instantiate(t, l);
        icon->transform().setLocalScale(glm::vec3(IconScale));
        // Hidden until there is something to point at: Update shows the arrow once the avatar is
        // ready, and SetDestinationPosition shows the marker.
        icon->SetActive(false);
        return icon;
    };
    playerIcon = makeIcon(playerIconTemplate, playerLayer);
    destinationIcon = makeIcon(destinationIconTemplate, destinationLayer);
    // The flag keeps the callbacks from being added twice. This class does not take them out of
    // the input's lists again, so they hold the panel weakly and do nothing once it is destroyed.
    if (auto input = InputController::Instance(); input && !_callbacksRegistered) {
        _callbacksRegistered = true;
        auto weak = Weak();
        input->SetDestinationPositionCallbacks.push_back([weak](const glm::vec3& p) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetDestinationPosition(p);
        });
        input->SetDestinationActiveCallbacks.push_back([weak](bool active) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetDestinationActive(active);
        });
    }
    if (auto button = modalButton.get()) {
        auto weak = Weak();
        _modalClick = button->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickModal();
        });
    }
}

void MiniMap::OnEnable() {
    auto tap = tapGesture.get();
    if (!tap) return;
    auto weak = Weak();
    // The handle is kept from OnEnable to OnDisable, so a hidden panel does not react to taps.
    _tapEvent = tap->tapped.Subscribe([weak](const glm::vec2& point) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnTapped(point);
    });
}

void MiniMap::OnDisable() {
    _tapEvent = {};
    // A large view that goes away must not leave the field's input locked.
    ResetToSmall();
}

void MiniMap::OnDestroy() {
    _tapEvent = {};
    _modalClick = {};
    // When OnDisable has already reset the view this returns early, so the lock is released once
    // even if both run. It comes before ClearMap because it still walks the icons.
    ResetToSmall();
    ClearMap();
}

// --- set-up ------------------------------------------------------------------

void MiniMap::Setup(const std::string& assetCode, std::shared_ptr<VO::FieldMasterVO> master) {
    // The reader has to be known before the model is built, or its MiniMapImage could not be read
    // and the map would have no size.
    MiniMapImage::Register();
    auto loader = SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Warning("[MiniMap] no scene loader; the minimap stays empty");
        return;
    }
    const std::string address = Core::AssetAddressPaths::GetMiniMapAssetAddress(assetCode);
    Platform::Ref<MiniMap> self = std::static_pointer_cast<MiniMap>(shared_from_this());
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        address, [self, master, address](std::shared_ptr<Platform::TemplateAsset> model) {
            // The panel may be gone by the time the model arrives, so it is looked up again here.
            auto map = self.get();
            if (!map) return;
            if (!model) {
                Platform::Log::Warning("[MiniMap] no minimap model at " + address);
                return;
            }
            map->SetupMap(model, master);
        });
}

// Removes the icons and the picture of the last field. Some of them may already be gone together
// with their parent, hence the IsAlive checks; with nothing set up it changes nothing.
void MiniMap::ClearMap() {
    for (auto& [code, icon] : gimmickIcons)
        if (Platform::IsAlive(icon)) Platform::Destroy(icon);
    gimmickIcons.clear();
    if (Platform::IsAlive(mapObject)) Platform::Destroy(mapObject);
    mapObject = nullptr;
    miniMapImage = nullptr;
}

void MiniMap::SetupMap(const std::shared_ptr<Platform::TemplateAsset>& model,
                       const std::shared_ptr<VO::FieldMasterVO>& master) {
    ClearMap();
    loadedModel = model;
    fieldMasterVO = master;
    // Stays 1 when the model does not build or gives no size, so SetDestination, which divides by
    // it, has no zero to divide by. The icons are made in that case too.
    mapScale = 1.0f;
    auto root = mapRoot.get();
    auto parent = root ? root->object() : object();
    try {
        mapObject = model->Instantiate(parent);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[MiniMap] the minimap model does not build: ") + e.what());
    }
    if (mapObject) {
        // Drawn below the layers.
        mapObject->SetSiblingIndex(0);
        miniMapImage = mapObject->GetComponent<MiniMapImage>();
        // The picture component may sit on the model's root or on an object below it.
        if (!miniMapImage) miniMapImage = mapObject->GetComponentInChildren<MiniMapImage>(true);
        if (miniMapImage && miniMapImage->MapSize() > 0) {
            // MapSize is half the field's width. With a MapSize of 50 the field is 100 wide, and a
            // SmallWidth of 200 would then give 2 map units per field unit.
            const float fieldWidth = 2.0f * static_cast<float>(miniMapImage->MapSize());
            mapScale = SmallWidth / fieldWidth;
        } else {
            Platform::Log::Warning("[MiniMap] the minimap picture " + mapObject->name() + " gives no map size");
        }
    }
    if (master) {
        auto rows = master->field_objects;
        // Objects tied to a quest get no icon from the master. The vector is a copy, so the
        // master's own list stays whole; its elements are pointers, though, so the loop below
        // works on the master's own rows.
        std::erase_if(rows, [](const auto& row) { return !row || row->quest_code != 0; });
        for (const auto& row : rows) {
            row->MakeTransformInfo();
            CreateIcon(*row);
        }
    } else {
        // Without a master the icons come from the objects standing at this moment. Update only
        // switches existing icons, so an object that appears later has none until the next
        // SetupMap.
        for (const auto& vo : Spawned())
            if (vo && vo->master) CreateIcon(*vo->master);
    }
}

// A set spawnedObjects replaces the field's gimmick list altogether, even when it returns nothing.
std::vector<std::shared_ptr<VO::FieldObjectVO>> MiniMap::Spawned() const {
    if (spawnedObjects) return spawnedObjects();
    std::vector<std::shared_ptr<VO::FieldObjectVO>> rows;
    for (const auto& gimmick : Gimmicks::List())
        if (gimmick->VO()) rows.push_back(gimmick->VO());
    return rows;
}

void MiniMap::CreateIcon(const VO::FieldObjectMasterVO& row) {
    auto layer = gimmickLayer.get();
    if (!layer) return;
    std::shared_ptr<Platform::SceneObject> icon;
    // Goals use the enemy template with its large and small picture and do not go through the
    // sprite table.
    if (row.IsGoals()) {
        auto templ = enemyIconTemplate.get();
        if (!templ) return;
        icon = Platform::Instantiate(templ->object(), layer);
        auto quest = CurrentQuest();
        // Large marks the last goal: with 3 goals in all and goal_num at 2, 2 + 1 matches and the
        // icon is large; with goal_num at 1 it is small. With no quest running it is large.
        if (auto c = icon->GetComponent<IconEnemy>())
            c->largeFlag = quest ? quest->total_goal_num() == quest->goal_num + 1 : true;
    } else {
        auto templ = gimmickIconTemplate.get();
        if (!templ) return;
        icon = Platform::Instantiate(templ->object(), layer);
        const IconSprite sprites = IconSpriteOf(row.kind);
        if (auto c = icon->GetComponent<IconGimmick>()) {
            c->markTexture = SpriteAt(markSprites, sprites.MarkSpriteInt);
            c->detalTexture = SpriteAt(detailSprites, sprites.DetailSpriteInt);
        }
    }
    icon->setName("MiniMapIcon_" + std::to_string(row.code));
    // SetDestination measures from anchoredPosition, or from the local position when there is no
    // rectangle, so both get the same point.
    if (auto rect = icon->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = ToMap(row.localPosition);
    icon->transform().setLocalPosition(glm::vec3(ToMap(row.localPosition), 0.0f));
    icon->transform().setLocalScale(glm::vec3(IconScale));
    // When two rows share a code the later one wins. The earlier icon has to go, since without an
    // entry in the map nothing could hide or clear it any more.
    if (auto old = gimmickIcons.find(row.code); old != gimmickIcons.end() && Platform::IsAlive(old->second))
        Platform::Destroy(old->second);
    gimmickIcons[row.code] = icon;
}

void MiniMap::SetupFromQuestCode(int questCode) {
    // Turns off the avatar's arrow in Update and the walking order in OnTapped, leaving the zoom.
    // It is set before the lookups, so it holds even when the quest or its field is not found.
    IsQuestSelect = true;
    auto quest = VO::MasterVO::GetQuestMasterMasterVO(questCode);
    if (!quest) return;
    auto field = quest->field_master();
    if (!field) return;
    Setup(field->asset_name, field);
}

// --- every frame -------------------------------------------------------------

void MiniMap::Update() {
    // The gesture follows the map root wherever the zoom puts it.
    UpdateTapArea();

    auto input = InputController::Instance();
    auto avatar = input ? input->targetFieldPlayer.lock() : nullptr;
    if (avatar && !avatar->destroyed() && avatar->IsReady() && !IsQuestSelect && Platform::IsAlive(playerIcon)) {
        if (auto root = avatar->GetRootTransform()) {
            const glm::vec2 at = ToMap(root->transform().position());
            if (auto rect = playerIcon->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = at;
            playerIcon->transform().setLocalPosition(glm::vec3(at, 0.0f));
            // A fixed half turn is added to the avatar's yaw: a yaw of 90 turns the arrow by 270
            // degrees.
            const float heading = root->transform().eulerAngles().y + 180.0f;
            // About the axis opposite to the map's forward: the map's up is the field's north.
            playerIcon->transform().setLocalRotation(glm::angleAxis(glm::radians(heading), glm::vec3(0.0f, 0.0f, -1.0f)));
            playerIcon->SetActive(true);
        }
    }

    // Spawned may build a new list on each call, which is spared while there are no icons.
    if (gimmickIcons.empty()) return;
    for (const auto& vo : Spawned()) {
        if (!vo) continue;
        auto it = gimmickIcons.find(vo->code());
        // A standing object need not have an icon: SetupMap leaves out the master's quest rows.
        if (it == gimmickIcons.end() || !Platform::IsAlive(it->second)) continue;
        const Kind kind = vo->kind();
        const bool never = kind == Kind::ornament || kind == Kind::start;
        // Ornaments and start points stay hidden even while active. An icon whose object is not in
        // the list keeps the state it had.
        it->second->SetActive(!never && vo->IsActive());
    }
}

// --- zoom and taps -----------------------------------------------------------

void MiniMap::OnTapped(const glm::vec2& screenPoint) {
    if (disabledMapZoom) return;
    if (state == State::Small) {
        Expand();
        PlaySE(&Core::Sound::SESoundAssets::PlaySEDecide);
        return;
    }
    Reduce();
    // Reduce comes first and releases the input lock before the input is given an order. It has
    // only started the zoom tween, so the map root still has the scale the tap was made at and
    // ScreenToMap finds the right point; setting the scale back at once would send the avatar
    // elsewhere.
    if (!IsQuestSelect) SetDestination(screenPoint);
    PlaySE(&Core::Sound::SESoundAssets::PlaySECancel);
}

void MiniMap::OnClickModal() {
    Reduce();
    PlaySE(&Core::Sound::SESoundAssets::PlaySECancel);
}

// Expand and Reduce tween the same scale and colour, so an old tween left running would pull
// against the new one. One left over from Reduce would also hide the backdrop at its end, under a
// view enlarged again.
void MiniMap::StopTweens() {
    if (zoomTween) zoomTween->Kill();
    if (modalTween) modalTween->Kill();
    zoomTween = modalTween = nullptr;
}

void MiniMap::SetDetailsShown(bool shown) {
    for (const auto& [code, icon] : gimmickIcons) {
        // Goal icons carry no IconGimmick and are passed over.
        auto c = Platform::IsAlive(icon) ? icon->GetComponent<IconGimmick>() : nullptr;
        if (auto detail = c ? c->detailImage.get() : nullptr)
            if (auto o = detail->object()) o->SetActive(shown);
    }
}

void MiniMap::Expand() {
    // The flag keeps Lock and UnLock in pairs: a second Expand must not lock again, because Reduce
    // unlocks just once.
    if (!_holdsLock)
        if (auto input = InputController::Instance()) {
            input->Lock();
            // Remembered because Instance may give another input, or none, by the time the lock is
            // released.
            _lockedInput = input;
            _holdsLock = true;
        }
    state = State::Large;
    StopTweens();
    Platform::Ref<MiniMap> self = std::static_pointer_cast<MiniMap>(shared_from_this());
    if (auto root = mapRoot.get()) {
        Platform::Ref<Platform::RectTransform> rect = root;
        // Starts from the scale the map has now, so turning round halfway does not jump. The
        // rectangle is looked up at each step, as it may be destroyed while the tween runs.
        zoomTween = Platform::Tweens::To(
            [rect] { auto r = rect.get(); return r ? r->transform().localScale() : glm::vec3(1.0f); },
            [rect](const glm::vec3& s) { if (auto r = rect.get()) r->transform().setLocalScale(s); },
            glm::vec3(ZoomRate, ZoomRate, 1.0f), TweenDuration);
        zoomTween->SetEase(Platform::Ease::SineInOut).SetTarget(root);
    }
    if (auto image = modal.get()) {
        // Has to be active for the fade to be seen. In a panel from Build the same object carries
        // modalButton, whose click closes the view.
        if (auto o = image->object()) o->SetActive(true);
        Platform::Ref<Platform::Image> backdrop = image;
        modalTween = Platform::Tweens::To(
            [backdrop] { auto b = backdrop.get(); return b ? b->color : modalOffColor; },
            [backdrop](const glm::vec4& c) { if (auto b = backdrop.get()) b->color = c; }, modalOnColor, TweenDuration);
        modalTween->SetEase(Platform::Ease::SineInOut).SetTarget(image);
    }
    SetDetailsShown(true);
}

void MiniMap::Reduce() {
    if (_holdsLock) {
        // Cleared before UnLock, so that a call coming back here from it finds nothing left to
        // release.
        _holdsLock = false;
        if (auto input = _lockedInput.get()) input->UnLock();
        _lockedInput.reset();
    }
    state = State::Small;
    StopTweens();
    if (auto root = mapRoot.get()) {
        Platform::Ref<Platform::RectTransform> rect = root;
        zoomTween = Platform::Tweens::To(
            [rect] { auto r = rect.get(); return r ? r->transform().localScale() : glm::vec3(1.0f); },
            [rect](const glm::vec3& s) { if (auto r = rect.get()) r->transform().setLocalScale(s); },
            glm::vec3(1.0f), TweenDuration);
        zoomTween->SetEase(Platform::Ease::SineInOut).SetTarget(root);
    }
    if (auto image = modal.get()) {
        Platform::Ref<Platform::Image> backdrop = image;
        modalTween = Platform::Tweens::To(
            [backdrop] { auto b = backdrop.get(); return b ? b->color : modalOffColor; },
            [backdrop](const glm::vec4& c) { if (auto b = backdrop.get()) b->color = c; }, modalOffColor, TweenDuration);
        // The backdrop stays active until it has faded, then goes off so that it no longer lies
        // over the field and takes its taps.
        modalTween->SetEase(Platform::Ease::SineInOut).SetTarget(image).OnComplete([backdrop] {
            if (auto b = backdrop.get())
                if (auto o = b->object()) o->SetActive(false);
        });
    }
    SetDetailsShown(false);
}

// Reaches the end state of Reduce without tweens, for a panel that is going away and may not see a
// tween finish. A view that is small and holds no lock is left alone.
void MiniMap::ResetToSmall() {
    if (state != State::Large && !_holdsLock) return;
    if (_holdsLock) {
        _holdsLock = false;
        if (auto input = _lockedInput.get()) input->UnLock();
        _lockedInput.reset();
    }
    state = State::Small;
    StopTweens();
    if (auto root = mapRoot.get()) root->transform().setLocalScale(glm::vec3(1.0f));
    if (auto image = modal.get()) {
        image->color = modalOffColor;
        if (auto o = image->object()) o->SetActive(false);
    }
    SetDetailsShown(false);
}

// On false, for a missing map root or a screen point that finds no place on its plane, mapPoint is
// left unset and must not be used.
bool MiniMap::ScreenToMap(const glm::vec2& screenPoint, glm::vec2& mapPoint) const {
    auto root = mapRoot.get();
    if (!root) return false;
    std::shared_ptr<Platform::Camera> camera;
    if (auto field = FieldSceneController::Instance(); field && Platform::IsAlive(field->uiCamera))
        camera = field->uiCamera->GetComponent<Platform::Camera>();
    glm::vec2 local;
    if (!Platform::RectTransform::ScreenPointToLocalPointInRectangle(*root, screenPoint, camera.get(), local)) return false;
    // SetDestination compares this point with the icons' positions and divides it by mapScale to
    // get a field position, so it must count from the same origin as they do; centerOffset makes
    // that shift.
    mapPoint = local + centerOffset;
    return true;
}

void MiniMap::SetDestination(const glm::vec2& screenPoint) {
    auto input = InputController::Instance();
    if (!input) return;
    glm::vec2 point;
    if (!ScreenToMap(screenPoint, point)) return;
    // The nearest visible icon closer than AdhereRange takes the tap. The range shrinks to the
    // distance of each hit, so icons at 12, 5 and 8, all in range, leave the one at 5. At equal
    // distances the first one met stays.
    float range = AdhereRange;
    std::shared_ptr<VO::FieldObjectVO> taken;
    const auto spawned = Spawned();
    for (const auto& [code, icon] : gimmickIcons) {
        if (!Platform::IsAlive(icon) || !icon->activeSelf()) continue;
        auto rect = icon->GetComponent<Platform::RectTransform>();
        const glm::vec2 at = rect ? rect->anchoredPosition : glm::vec2(icon->transform().localPosition());
        const float distance = glm::distance(at, point);
        if (distance >= range) continue;
        auto it = std::find_if(spawned.begin(), spawned.end(), [code](const auto& vo) { return vo && vo->code() == code; });
        taken = it == spawned.end() ? nullptr : *it;
        range = distance;
    }
    if (taken) {
        // To the object, worked on arrival as a tap on it is; its place when it stands no more.
        if (auto gimmick = Gimmicks::GetGimmick(taken->code()))
            input->SetDestinationToGimmick(gimmick);
        else if (input->IsReady())
            input->ChangeStateTap(taken->localPosition());
        return;
    }
    // Back from map to field units: at a scale of 2 the map point (40, -10) is the field point
    // (20, -5).
    input->SetDestinationToPosition2D(point.x / mapScale, point.y / mapScale);
}

// Runs from the input's callback, so the marker follows the destination the input reports and not
// the raw tap on the map.
void MiniMap::SetDestinationPosition(const glm::vec3& fieldPosition) {
    if (!Platform::IsAlive(destinationIcon)) return;
    const glm::vec2 at = ToMap(fieldPosition);
    if (auto rect = destinationIcon->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = at;
    destinationIcon->transform().setLocalPosition(glm::vec3(at, 0.0f));
    destinationIcon->SetActive(true);
}

void MiniMap::SetDestinationActive(bool active) {
    if (Platform::IsAlive(destinationIcon)) destinationIcon->SetActive(active);
}

void MiniMap::Show() {
    if (auto o = object()) o->SetActive(true);
}

void MiniMap::Hide() {
    // Switching the object off leads to OnDisable, which puts a large view back to small and gives
    // the input free.
    if (auto o = object()) o->SetActive(false);
}

bool MiniMap::IsShown() const {
    auto o = object();
    // Asks the panel's own switch only; an inactive parent does not count.
    return o && o->activeSelf();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
