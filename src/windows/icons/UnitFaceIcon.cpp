/*
 * Builds, fills and tints a square icon for one unit. Build lays out named child objects, and
 * Awake finds them by those names, so a renamed child must be changed in both. Initialize stores
 * the unit, then sets the face, stars, status text, job icon, rank frame and tap in turn. The face
 * texture arrives later through the icon's own loader, while the rank frames come from the shared
 * UITextureAssets set.
 */
#include "windows/icons/UnitFaceIcon.h"

#include "core/util/SceneObjectExtensions.h"
#include "model/player/ItemVOs.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
// Reaches direct children that have a Graphic; the parent's own graphic and deeper levels keep
// their colour.
void TintChildren(const std::shared_ptr<Platform::SceneObject>& parent, const Platform::Color& color) {
    if (!parent) return;
    for (auto& child : parent->children())
        if (auto graphic = child->GetComponent<Platform::Graphic>()) graphic->color = color;
}
}  // namespace

std::shared_ptr<UnitFaceIcon> UnitFaceIcon::Build(const std::string& name,
                                                  const std::shared_ptr<Platform::SceneObject>& parent) {
    auto box = [](const std::string& n, const std::shared_ptr<Platform::SceneObject>& under, glm::vec2 at,
                  glm::vec2 size) {
        auto o = Platform::SceneObject::Create(n, under);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return o;
    };
    auto picture = [&](const std::string& n, const std::shared_ptr<Platform::SceneObject>& under, glm::vec2 at,
                       glm::vec2 size) {
        auto image = box(n, under, at, size)->AddComponent<Platform::RawImage>();
        // Pictures ignore raycasts, so a tap on them reaches the Image on the root object, which
        // also holds the Button.
        image->raycastTarget = false;
        return image;
    };
    auto o = box(name, parent, {0, 0}, {ORIGIN_SIZE, ORIGIN_SIZE});
    o->AddComponent<Platform::Image>();  // what a tap lands on
    o->AddComponent<Platform::Button>();
    picture("UnitIcon", o, {0, 0}, {ORIGIN_SIZE, ORIGIN_SIZE});
    picture("RankFrame", o, {0, 0}, {ORIGIN_SIZE, ORIGIN_SIZE});
    box("RarityStars", o, {0, 0}, {ORIGIN_SIZE, ORIGIN_SIZE})->AddComponent<RarityStars>();
    // Measured from the centre, -44 less half of 40 is -64, the edge of the 128-point square, so
    // the job icon sits flush in its corner.
    auto job = box("JobAttrIcon", o, {-44, 44}, {40, 40});
    picture("JobIcon", job, {0, 0}, {40, 40});
    picture("AttrIcon", job, {0, 0}, {40, 40});
    job->AddComponent<JobAttrIcon>();
    auto bar = box("StatusBar", o, {0, -52}, {ORIGIN_SIZE, 24});
    bar->AddComponent<Platform::Image>()->raycastTarget = false;
    box("StatusText", bar, {0, 0}, {ORIGIN_SIZE, 24})->AddComponent<Platform::Text>()->raycastTarget = false;
    // Added last, so that the named children exist by the time Awake looks for them.
    return o->AddComponent<UnitFaceIcon>();
}

// The true flag includes inactive objects, so a part that is hidden at this moment is still found.
// The button is taken from the icon's own object instead of being searched for by name.
void UnitFaceIcon::Awake() {
    auto self = object();
    _unitIconRawImage = SceneObjectExtensions::FindDeep<Platform::RawImage>(self, "UnitIcon", true);
    _rarityStars = SceneObjectExtensions::FindDeep<RarityStars>(self, "RarityStars", true);
    _rankFrameImage = SceneObjectExtensions::FindDeep<Platform::RawImage>(self, "RankFrame", true);
    _jobAttrIcon = SceneObjectExtensions::FindDeep<JobAttrIcon>(self, "JobAttrIcon", true);
    _statusText = SceneObjectExtensions::FindDeep<Platform::Text>(self, "StatusText", true);
    _statusBar = SceneObjectExtensions::FindDeep(self, "StatusBar", true);
    _button = GetComponent<Platform::Button>();
}

// Maps a sort key to the figure the list is sorted by, so the icon shows why it stands where it
// does. An unknown key gives an empty line.
std::string UnitFaceIcon::StatusText(const VO::UnitVO& u, int sortType) {
    switch (sortType) {
        case 0: return "Lv" + std::to_string(u.level);
        case 1: return std::to_string(u.power());
        case 2: {
            // Looks up the item whose kind code is the unit's code. With 12 of them the line reads
            // 12枚, and with no such item 0枚.
            auto item = VO::ItemVOs::FindByKindCode(u.unit_code);
            return std::to_string(item ? item->num : 0) + "枚";
        }
        case 3: {
            // Without an enhancement row there is no grade to show.
            auto master = u.enhancement_master();
            // Shown one higher than stored: a row of grade 0, which gets the bronze frame in
            // SetRankFrame, reads 1.
            return master ? std::to_string(master->grade + 1) : std::string();
        }
        case 4: return std::to_string(u.max_hp());
        case 5: return std::to_string(u.max_mp());
        case 6: return std::to_string(u.total_p_offense());
        case 7: return std::to_string(u.total_m_offense());
        case 8: return std::to_string(u.total_p_defense());
        case 9: return std::to_string(u.total_m_defense());
        case 10: return std::to_string(u.total_mind());
        case 11: return std::to_string(u.total_agility());
        default: return {};
    }
}

void UnitFaceIcon::Initialize(const std::shared_ptr<VO::UnitVO>& unitVO, int sortType,
                              std::function<void(std::shared_ptr<VO::UnitVO>)> onClick) {
    // Stored even when null. In that case the pictures, texts and listener of an earlier call stay
    // as they are.
    _unitVO = unitVO;
    if (!unitVO) return;
    SetUnitFaceIcon(*unitVO);
    if (Platform::IsAlive(_rarityStars)) _rarityStars->InstantiateRarityStars(unitVO->grade);
    if (Platform::IsAlive(_statusText)) _statusText->text = StatusText(*unitVO, sortType);
    if (Platform::IsAlive(_jobAttrIcon)) _jobAttrIcon->SetData(*unitVO);
    SetRankFrame(*unitVO);
    // An empty onClick leaves the button's present listeners alone instead of removing them.
    if (Platform::IsAlive(_button) && onClick) {
        // An icon may be initialized again for another unit; without this, one tap would run the
        // old callback as well as the new one.
        _button->onClick.RemoveAllListeners();
        std::weak_ptr<UnitFaceIcon> self = std::static_pointer_cast<UnitFaceIcon>(shared_from_this());
        _button->onClick.AddListener([self, onClick] {
            auto icon = self.lock();
            // Reads the unit at the time of the tap, so a listener kept from an earlier call still
            // reports the unit now stored.
            if (icon) onClick(icon->_unitVO);
        });
    }
}

void UnitFaceIcon::SetUnitFaceIcon(const VO::UnitVO& unitVO) { SetUnitFaceIcon(unitVO.FaceIconAssetAddress()); }

void UnitFaceIcon::SetUnitFaceIcon(const std::string& address) {
    if (!Platform::IsAlive(_unitIconRawImage)) return;
    // Hides the previous face until the new texture is set.
    _unitIconRawImage->setEnabled(false);
    // The callback goes through this reference and stops when it yields null, so a load may end
    // after the image is gone.
    Platform::Ref<Platform::RawImage> image = _unitIconRawImage;
    IconTextures::Load(*_assetLoader, address, true, [image](std::shared_ptr<const Platform::Texture> texture) {
        auto target = image.get();
        if (!target) return;
        target->texture = std::move(texture);
        target->setEnabled(true);
    });
}

void UnitFaceIcon::SetRankFrame(const VO::UnitVO& unitVO) {
    if (!Platform::IsAlive(_rankFrameImage)) return;
    auto t = UITextureAssets::Instance();
    // Without the shared set the frame keeps the texture it has.
    if (!t) return;
    auto master = VO::MasterVO::GetUnitEnhancementMasterVO(unitVO.unit_enhancement_code);
    if (!master) {
        // A code with no enhancement row gets the white frame, below the bronze of grade 0.
        _rankFrameImage->texture = t->rankWhite;
        return;
    }
    switch (master->grade) {
        case 0: _rankFrameImage->texture = t->rankBronze; break;
        case 1: _rankFrameImage->texture = t->rankSilber; break;
        case 2: _rankFrameImage->texture = t->rankGold; break;
        case 5: _rankFrameImage->texture = t->rankPurple; break;
        // Cleared so that a reused icon does not keep the frame of the unit shown before.
        default: _rankFrameImage->texture = nullptr; break;
    }
}

void UnitFaceIcon::SetIconColor(const Platform::Color& color) {
    // Colours the children present now. Stars added by a later Initialize are not covered, so the
    // tint has to be applied after it.
    if (Platform::IsAlive(_rarityStars)) TintChildren(_rarityStars->object(), color);
    if (Platform::IsAlive(_jobAttrIcon)) TintChildren(_jobAttrIcon->object(), color);
    if (Platform::IsAlive(_unitIconRawImage)) _unitIconRawImage->color = color;
    if (Platform::IsAlive(_rankFrameImage)) _rankFrameImage->color = color;
    if (Platform::IsAlive(_statusBar)) {
        // The bar needs both steps: its background is a graphic on the bar object itself, while
        // the status text is a child.
        if (auto own = _statusBar->GetComponent<Platform::Graphic>()) own->color = color;
        TintChildren(_statusBar, color);
    }
}

// Resizes by scale, so the children keep their 128-point layout: an edge of 64 gives 64 / 128 =
// 0.5 on x and y, and z is kept. A layout element, if there is one, is told the edge separately,
// because scaling does not change its preferred size.
void UnitFaceIcon::SetSize(float edge) {
    if (auto layout = GetComponent<Platform::LayoutElement>()) {
        layout->preferredWidth = edge;
        layout->preferredHeight = edge;
    }
    auto scale = transform().localScale();
    scale.x = scale.y = edge / ORIGIN_SIZE;
    transform().setLocalScale(scale);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
