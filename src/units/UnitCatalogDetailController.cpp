/*
 * Drives the full-page view of one owned unit and the viewer that shows its portrait enlarged.
 * Opening the page stores the rows and the index, looks up the unit's master data and starts two
 * picture loads, while rarity, text and voice button are set at once. Next and back move the index
 * to another owned row and redraw through SwitchScene; closing hands the index back to the grid
 * pane. Pictures arrive by callback and are matched against a request counter, so whatever hides
 * or replaces a picture also has to raise its counter.
 */
#include "units/UnitCatalogDetailController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "core/util/RandomGenerator.h"
#include "model/master/MasterVO.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "units/CatalogRewardListManager.h"
#include "units/UnitCatalogController.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitIconAssets.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

namespace {
// A function-local static is built on first use, which avoids any order problem between static
// objects. It is weak so that the record does not keep a closed page alive.
std::weak_ptr<UnitCatalogDetailController>& Current() {
    static std::weak_ptr<UnitCatalogDetailController> instance;
    return instance;
}

// Loads a picture through the scene's loader; `done` runs only while `request` is still the
// owner's latest, so a picture of a unit the page has left never shows.
template <class Owner>
void LoadPicture(const std::shared_ptr<Owner>& owner, int Owner::*latest, const std::string& address,
                 std::function<void(Owner&, std::shared_ptr<const Platform::Texture>)> done) {
    // Raised before the empty check, so that a unit without an address also cancels the load still
    // running. If request 4 is under way and the next unit has no picture, the counter goes to 5
    // and the result of 4 is dropped on arrival.
    const int request = ++((*owner).*latest);
    if (address.empty()) return;
    // Weak, so that a slow load does not keep its page alive.
    std::weak_ptr<Owner> weak = owner;
    Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(), address, false,
                               [weak, latest, request, done](std::shared_ptr<const Platform::Texture> texture) {
                                   auto self = weak.lock();
                                   // Four ways to drop a result: the owner is freed, it is
                                   // destroyed but still referenced, a newer request has been
                                   // made, or no texture came. In each case the picture stays as
                                   // the caller left it, which is hidden.
                                   if (!self || self->destroyed() || (*self).*latest != request || !texture) return;
                                   done(*self, std::move(texture));
                               });
}

template <class C>
std::shared_ptr<Platform::SceneObject> ObjectOf(const std::shared_ptr<C>& c) {
    return Platform::IsAlive(c) ? c->object() : nullptr;
}
}  // namespace

// --- the picture viewer --------------------------------------------------------------

void MagnifyingSceneController::Awake() {
    // The handlers are stored in _taps of this same object, so capturing a strong pointer would
    // form a cycle and the viewer would never be freed.
    std::weak_ptr<MagnifyingSceneController> weak = std::static_pointer_cast<MagnifyingSceneController>(shared_from_this());
    // Takes a member function pointer so that both buttons share the same lifetime check. A button
    // that is not wired up is skipped.
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (MagnifyingSceneController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        // The handle has to be kept: the subscription lasts as long as it does, until OnDestroy
        // clears the list.
        _taps.push_back(button->onClick.Subscribe([weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
        }));
    };
    bind(TransformButton, &MagnifyingSceneController::OnClickTransform);
    bind(ToLumivaneDetailButton, &MagnifyingSceneController::OnClickToLumivaneDetailButton);
    // Nothing is loaded yet, so the picture stays hidden until SetUnitImage has a texture for it.
    Parts::Show(UnitImage, false);
}

void MagnifyingSceneController::Initialize(const std::shared_ptr<VO::UnitVO>& unit) {
    // Resets the flag but not the rotation. It relies on the close button having turned the
    // picture upright before the viewer was hidden.
    _transformFlg = false;
    SetUnitImage(unit);
}

void MagnifyingSceneController::SetUnitImage(const std::shared_ptr<VO::UnitVO>& unit) {
    // Hides the previous unit's portrait at once, so it is not seen while the new one loads.
    Parts::Show(UnitImage, false);
    std::string address;
    // Building the address can throw. The exception ends here as a warning, the address stays
    // empty, and the viewer opens without a picture instead of failing.
    try {
        if (unit) address = Core::AssetAddressPaths::GetCharacterFullTextureAssetAddress(unit->asset_name());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Catalog] no portrait: ") + e.what());
    }
    LoadPicture<MagnifyingSceneController>(
        std::static_pointer_cast<MagnifyingSceneController>(shared_from_this()), &MagnifyingSceneController::_request,
        address, [](MagnifyingSceneController& self, std::shared_ptr<const Platform::Texture> texture) {
            // The image can be gone although the viewer itself is still there, so it is checked
            // again when the texture arrives.
            if (!Platform::IsAlive(self.UnitImage)) return;
            self.UnitImage->texture = std::move(texture);
            self.UnitImage->object()->SetActive(true);
        });
}

void MagnifyingSceneController::Turn(float degrees) {
    if (!Platform::IsAlive(UnitImage)) return;
    auto& t = UnitImage->object()->transform();
    // The turn is relative: it is multiplied onto the current rotation about the z axis. A +90
    // must therefore be matched by one -90, and two calls with +90 would leave the picture upside
    // down.
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

float MagnifyingSceneController::turn() const {
    if (!Platform::IsAlive(UnitImage)) return 0.0f;
    float z = UnitImage->object()->transform().localEulerAngles().z;
    // Brings the angle into 0 to 360: -90 becomes 270 and 90 stays 90. A tiny negative angle such
    // as -0.005 becomes 359.995, which the next line reports as 0 so that an upright picture reads
    // as exactly upright.
    z = std::fmod(z + 360.0f, 360.0f);
    return std::abs(z - 360.0f) < 0.01f ? 0.0f : z;
}

void MagnifyingSceneController::OnClickTransform() {
    // The flag flips first and the turn follows its new value: the first tap gives +90, the second
    // -90, and the picture is back at its start.
    _transformFlg = !_transformFlg;
    Turn(_transformFlg ? 90.0f : -90.0f);
    Parts::Decide();
}

void MagnifyingSceneController::OnClickToLumivaneDetailButton() {
    // Undoes a quarter turn still in place, so that the next opening starts upright with the flag
    // and the rotation in agreement.
    if (_transformFlg) Turn(-90.0f);
    _transformFlg = false;
    Parts::Show(UnitImage, false);
    // Makes a load still on its way out of date; otherwise its callback would switch the picture
    // on again after the viewer was closed.
    ++_request;
    Parts::Show(object(), false);
    Parts::Cancel();
}

// --- the detail page -----------------------------------------------------------------

const std::vector<std::string>& UnitCatalogDetailController::charaVoices() {
    // Suffixes of the voice clips PlayVoice picks from. Adding a name here widens the random pick,
    // so each unit with a voice would need a clip for it.
    static const std::vector<std::string> voices{"chara_01", "chara_02", "chara_03"};
    return voices;
}

std::shared_ptr<UnitCatalogDetailController> UnitCatalogDetailController::Instance() {
    // The record is filled by Initialize, not by Awake or InitializeAtLoad, so the result is null
    // until the page has been opened that way. A page that is destroyed but still referenced
    // counts as absent.
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

void UnitCatalogDetailController::Awake() {
    std::weak_ptr<UnitCatalogDetailController> weak =
        std::static_pointer_cast<UnitCatalogDetailController>(shared_from_this());
    // The throttle is a raw pointer to a member of this page. That holds because the handler uses
    // it only after locking the page, which keeps the member alive for the call.
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (UnitCatalogDetailController::*handler)(),
                    Parts::TapThrottle* throttle) {
        if (!Platform::IsAlive(button)) return;
        _taps.push_back(button->onClick.Subscribe([weak, handler, throttle] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // A tap the throttle refuses ends here, before the handler, so it causes neither a
            // step nor a sound.
            if (throttle && !throttle->Pass()) return;
            ((*self).*handler)();
        }));
    };
    bind(ToLumivaneCatalogButton, &UnitCatalogDetailController::OnClickToLumivaneCatalog, nullptr);
    // Next and back have a throttle each, so a tap on one does not hold up the other.
    bind(ToNextButton, &UnitCatalogDetailController::OnClickToNext, &_next);
    bind(ToBackButton, &UnitCatalogDetailController::OnClickToBack, &_back);
    bind(VoiceButton, &UnitCatalogDetailController::OnClickVoiceButton, nullptr);
    bind(MagnifyingButton, &UnitCatalogDetailController::OnClickMagnifying, nullptr);
    Parts::Show(UnitImage, false);
    Parts::Show(UnitNameImage, false);
    Parts::Show(UnitRarityImage, false);
    Parts::Show(UnitDetailText, false);
}

void UnitCatalogDetailController::Initialize(const std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>>& rows,
                                             const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rewards,
                                             const std::shared_ptr<VO::UnitVO>& unit, int index) {
    // Makes this page the one Instance returns, replacing any page recorded before.
    Current() = std::static_pointer_cast<UnitCatalogDetailController>(shared_from_this());
    _index = index;
    _unitVO = unit;
    _unitCatalogMasterList = rows;
    _unitCatalogRewardMasterList = rewards;
    _unitMasterVO = unit ? VO::MasterVO::GetUnitMasterVO(unit->code()) : nullptr;
    // Switches off the object around the reward list and not just the list, so anything else under
    // that parent disappears with it.
    if (Platform::IsAlive(CatalogRewardListManager))
        if (auto parent = CatalogRewardListManager->object()->parent()) parent->SetActive(false);
    SetUnitImage(unit);
    SetUnitName(unit);
    // Without master data the rarity and the text are left untouched; the voice button below is
    // hidden in that case.
    if (_unitMasterVO) {
        SetRarity(*_unitMasterVO);
        SetDetailText(*_unitMasterVO);
    }
    // Reads _unitMasterVO, so it has to come after the lookup above.
    SetVoiceButton();
}

void UnitCatalogDetailController::InitializeAtLoad(
    const std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>>& rows,
    const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rewards, const std::shared_ptr<VO::UnitVO>& unit,
    int index) {
    // Fills the same fields as Initialize but does not register the page for Instance. Here the
    // reward list is set up and the buttons are hidden, where Initialize hides the rewards and
    // settles the voice button.
    _index = index;
    _unitVO = unit;
    _unitCatalogMasterList = rows;
    _unitCatalogRewardMasterList = rewards;
    _unitMasterVO = unit ? VO::MasterVO::GetUnitMasterVO(unit->code()) : nullptr;
    if (Platform::IsAlive(UnitDetailText) && _unitMasterVO) UnitDetailText->text = _unitMasterVO->full_description;
    if (Platform::IsAlive(CatalogRewardListManager)) CatalogRewardListManager->SetUp(rewards);
    for (const auto& b : {ToLumivaneCatalogButton, ToNextButton, ToBackButton, VoiceButton, MagnifyingButton})
        Parts::Show(b, false);
    SetUnitImage(unit);
    SetUnitName(unit);
    if (_unitMasterVO) SetRarity(*_unitMasterVO);
}

void UnitCatalogDetailController::SetUnitImage(const std::shared_ptr<VO::UnitVO>& unit) {
    Parts::Show(UnitImage, false);
    std::string address;
    try {
        if (unit) address = unit->PortrautTextureAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Catalog] no picture: ") + e.what());
    }
    // The picture and the name load side by side, each with its own counter. With a shared one,
    // the request made second would cancel the first.
    LoadPicture<UnitCatalogDetailController>(
        std::static_pointer_cast<UnitCatalogDetailController>(shared_from_this()),
        &UnitCatalogDetailController::_imageRequest, address,
        [](UnitCatalogDetailController& self, std::shared_ptr<const Platform::Texture> texture) {
            if (!Platform::IsAlive(self.UnitImage)) return;
            self.UnitImage->texture = std::move(texture);
            self.UnitImage->object()->SetActive(true);
        });
}

void UnitCatalogDetailController::SetUnitName(const std::shared_ptr<VO::UnitVO>& unit) {
    Parts::Show(UnitNameImage, false);
    std::string address;
    try {
        if (unit) address = Core::AssetAddressPaths::GetCharaCatalogNameAssetAddress(unit->asset_name());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Catalog] no name picture: ") + e.what());
    }
    // The address is captured by value because the callback can run after this function has
    // returned.
    LoadPicture<UnitCatalogDetailController>(
        std::static_pointer_cast<UnitCatalogDetailController>(shared_from_this()),
        &UnitCatalogDetailController::_nameRequest, address,
        [address](UnitCatalogDetailController& self, std::shared_ptr<const Platform::Texture> texture) {
            if (!Platform::IsAlive(self.UnitNameImage)) return;
            // The whole texture, from its corner.
            auto sprite = std::make_shared<Platform::Sprite>();
            // Keeps the sprite identifiable: the texture's own name if it has one, otherwise the
            // address it was asked for.
            sprite->address = texture->name.empty() ? address : texture->name;
            sprite->width = static_cast<float>(texture->width);
            sprite->height = static_cast<float>(texture->height);
            self.UnitNameImage->sprite = std::move(sprite);
            self.UnitNameImage->object()->SetActive(true);
        });
}

void UnitCatalogDetailController::SetRarity(const VO::UnitMasterVO& master) {
    if (!Platform::IsAlive(UnitRarityImage)) return;
    // The texture is assigned within this call and not through a callback, so no request counter
    // is needed here.
    if (auto assets = Shared::UnitIconAssets::Instance()) UnitRarityImage->texture = assets->GetRarityNameImage(static_cast<int>(master.rarity));
    UnitRarityImage->object()->SetActive(true);
}

void UnitCatalogDetailController::SetDetailText(const VO::UnitMasterVO& master) {
    if (!Platform::IsAlive(UnitDetailText)) return;
    UnitDetailText->object()->SetActive(false);
    UnitDetailText->text = master.full_description;
    // Leaves the text object active, which Awake had hidden. SwitchScene replaces just the text,
    // since the page is already showing by then.
    UnitDetailText->object()->SetActive(true);
}

void UnitCatalogDetailController::SetVoiceButton() {
    // False without master data as well, so the button is both hidden and not interactable for a
    // unit that is unknown or has no voice.
    const bool voice = _unitMasterVO && _unitMasterVO->HasVoice();
    Parts::Show(VoiceButton, voice);
    if (Platform::IsAlive(VoiceButton)) VoiceButton->interactable = voice;
}

void UnitCatalogDetailController::PlayVoice() {
    if (!_unitMasterVO || !_unitMasterVO->HasVoice()) return;
    const auto& voices = charaVoices();
    // The result is used as an index into charaVoices and has to stay below its size, so the bound
    // follows the list when names are added.
    const auto pick = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(voices.size()));
    const auto& asset = _unitMasterVO->voice_asset_name;
    // Clip names are the unit's voice asset, an underscore and the suffix: asset "knight" with the
    // second suffix gives "knight_chara_02".
    const std::string name = asset + "_" + voices[static_cast<size_t>(pick)];
    // Stored before the sound manager is looked up, so playedVoice reports the pick even when
    // there is no manager to play it.
    _voiceName = name;
    if (auto* sound = Core::Sound::SoundManager::Instance())
        sound->PlayVoice(Core::AssetAddressPaths::GetUnitVoiceAssetAddress(asset, name), -1.0f);
}

void UnitCatalogDetailController::OnClickVoiceButton() {
    PlayVoice();
    Parts::Decide();
}

void UnitCatalogDetailController::Step(int direction) {
    const int n = static_cast<int>(_unitCatalogMasterList.size());
    // Starts at 1 and ends before n, so each other row is tried once and the current one is not.
    // With an empty list or a single row the loop does not run and the index stays.
    for (int k = 1; k < n; ++k) {
        // The remainder of a negative number is negative in C++, hence the added n and the second
        // remainder. Going back from index 0 of 5 rows: -1 % 5 is -1, plus 5 is 4, so it wraps to
        // the last row.
        const int i = ((_index + direction * k) % n + n) % n;
        const auto& row = _unitCatalogMasterList[static_cast<size_t>(i)];
        // The list holds all catalog rows, including units the player does not own; those and null
        // rows are passed over.
        if (row && VO::UnitVOs::FindByUnitCode(row->code)) {
            _index = i;
            break;
        }
    }
    // Runs even if no other owned unit was found; the current unit is then simply drawn again.
    SwitchScene();
    // Cuts off a voice that belongs to the unit just left.
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->StopVoice();
    Parts::Decide();
}

void UnitCatalogDetailController::OnClickToNext() { Step(1); }
void UnitCatalogDetailController::OnClickToBack() { Step(-1); }

void UnitCatalogDetailController::SwitchScene() {
    // Also covers the empty list, where the index 0 is already out of range.
    if (_index < 0 || _index >= static_cast<int>(_unitCatalogMasterList.size())) return;
    const auto& row = _unitCatalogMasterList[static_cast<size_t>(_index)];
    auto unit = row ? VO::UnitVOs::FindByUnitCode(row->code) : nullptr;
    // Both checks come before any field is written, so a row without an owned unit leaves the page
    // on the unit it was showing.
    if (!unit) return;
    _unitVO = unit;
    _unitMasterVO = VO::MasterVO::GetUnitMasterVO(unit->code());
    if (Platform::IsAlive(UnitDetailText) && _unitMasterVO) UnitDetailText->text = _unitMasterVO->full_description;
    SetUnitImage(_unitVO);
    SetUnitName(_unitVO);
    if (_unitMasterVO) SetRarity(*_unitMasterVO);
    SetVoiceButton();
}

void UnitCatalogDetailController::OnClickToLumivaneCatalog() {
    Parts::Show(UnitImage, false);
    Parts::Show(UnitNameImage, false);
    Parts::Show(UnitRarityImage, false);
    Parts::Show(UnitDetailText, false);
    // Both loads are made out of date, so a late picture or name cannot switch its image on again
    // behind the closed page.
    ++_imageRequest;
    ++_nameRequest;
    Parts::Show(object(), false);
    // The handle is weak, so the pane may be gone; the page then just closes.
    if (auto pane = UnitCatalogController.get()) {
        // _index may have moved through next and back since the page was opened. The grid is
        // scrolled there first and the unit is selected afterwards.
        pane->JumpIndex(_index);
        pane->onClickUnitCatalogIcon(_index);
    }
    Parts::Cancel();
}

void UnitCatalogDetailController::OnClickMagnifying() {
    if (auto viewer = MagnifyingSceneController; Platform::IsAlive(viewer)) {
        viewer->object()->SetActive(true);
        // Set directly and without a turn, as in the viewer's Initialize; closing the viewer has
        // already put the rotation back.
        viewer->_transformFlg = false;
        viewer->SetUnitImage(_unitVO);
    }
    Parts::Decide();
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
