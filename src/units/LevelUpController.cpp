/*
 * Raises a unit's level while a button is held, pouring money into the experience gauge, one money
 * for one point. PressDown starts the hold, Update moves _currentExp and _currentMoney frame by
 * frame, LevelUp closes a filled level, and PushUp sends one request for the levels reached. Until
 * the reply, _unitVO keeps its old level while _currentLevel runs ahead. The reply sets the panel
 * up again through initilize, and the gained levels are reported by callback, with or without the
 * show. _build numbers the set-ups, so late replies and pictures can be dropped.
 */
#include "units/LevelUpController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "net/proxies/UnitProxy.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventTrigger.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

const Platform::Color LevelUpController::AFTER_LEVEL_COLOR{1.0f, 231.0f / 255.0f, 30.0f / 255.0f, 1.0f};
const Platform::Color LevelUpController::NORMAL_LEVEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

namespace {
void Say(const std::shared_ptr<Platform::Text>& label, const std::string& text) {
    if (Platform::IsAlive(label)) label->text = text;
}
void Fill(const std::shared_ptr<Platform::Image>& image, float amount) {
    if (Platform::IsAlive(image)) image->setFillAmount(amount);
}
void PlayParticle(const std::shared_ptr<Platform::ParticleSystem>& p) {
    if (Platform::IsAlive(p)) p->Play();
}
void StopParticle(const std::shared_ptr<Platform::ParticleSystem>& p) {
    if (Platform::IsAlive(p)) p->Stop();
}
// Read when the panel is set up. A hold spends only the panel's copy, _currentMoney, so giving up
// a hold needs no correction of the player's state.
int Money() { return VO::PlayerState::MyPlayer()->money; }
}  // namespace

void LevelUpController::Awake() {
    if (!Platform::IsAlive(_executeButton)) return;
    // Press and release are needed separately, which a click event cannot give, so the button gets
    // an event trigger if it has none.
    auto trigger = _executeButton->object()->GetComponent<Platform::EventTrigger>();
    if (!trigger) trigger = _executeButton->object()->AddComponent<Platform::EventTrigger>();
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto self = [weak] { return std::static_pointer_cast<LevelUpController>(weak.lock()); };
    // A button that is not interactable takes no press.
    trigger->AddListener(Platform::EventTriggerType::PointerDown, [self](Platform::PointerEventData&) {
        auto c = self();
        if (c && !c->destroyed() && Platform::IsAlive(c->_executeButton) && c->_executeButton->interactable)
            c->PressDown();
    });
    // Tests _buttonDown and not interactable, so a hold that has begun is still ended by its
    // release if the button was disabled meanwhile.
    trigger->AddListener(Platform::EventTriggerType::PointerUp, [self](Platform::PointerEventData&) {
        auto c = self();
        if (c && !c->destroyed() && c->_buttonDown) c->PushUp();
    });
}

float LevelUpController::animSpeed() const {
    const int base = _unitVO ? _unitVO->level : _currentLevel;
    return static_cast<float>(_currentLevel - base) * 0.5f + 1.0f;
}

// The cap, or the unit's own level when the level table cannot say.
int LevelUpController::MaxLevel() const {
    if (!_unitVO) return 0;
    try {
        return _unitVO->max_level();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[LevelUpController] no level cap: ") + e.what());
        // This makes the unit count as capped: SetData disables the button, UpdateGauge shows a
        // full gauge and Update buys nothing.
        return _unitVO->level;
    }
}

void LevelUpController::initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void(int)> callback) {
    _callback = std::move(callback);
    _unitVO = std::move(unitVO);
    lvup_cnt = 0;
    _nessaryMoney = 0;
    _pressSec = 0.0f;
    _buttonDown = false;
    // Raised even when the unit is null, so requests made for the previous unit are cut off in
    // that case too.
    ++_build;
    if (!_unitVO) return;
    SetExeButton();
    LoadPortrait();
    SetData();
    StopParticle(_lvupPaticle);
}

// The unit's portrait, hidden until its picture has arrived; one asked for an earlier
// set-up lands nowhere.
void LevelUpController::LoadPortrait() {
    if (!Platform::IsAlive(_charaImage)) return;
    _charaImage->object()->SetActive(false);
    std::string address;
    try {
        address = _unitVO->PortrautTextureAssetAddress();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[LevelUpController] no portrait: ") + e.what());
        // The picture object was hidden above and stays hidden, so the previous unit's portrait is
        // not shown for this one.
        return;
    }
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    const int build = _build;
    Shared::IconTextures::Load(Shared::IconLoaders::Application(), address, false,
                               [weak, build](std::shared_ptr<const Platform::Texture> texture) {
                                   auto self = std::static_pointer_cast<LevelUpController>(weak.lock());
                                   if (!self || self->destroyed() || self->_build != build || !texture ||
                                       !Platform::IsAlive(self->_charaImage))
                                       return;
                                   self->_charaImage->texture = std::move(texture);
                                   self->_charaImage->object()->SetActive(true);
                               });
}

void LevelUpController::SetExeButton() {
    Loadout::SetExecuteLook(_executeButton, nullptr, Money() != 0 && _unitVO->level != MaxLevel());
}

void LevelUpController::SetData() {
    const int cap = MaxLevel();
    Say(_beforeLevel, std::to_string(_unitVO->level));
    Say(_afterLevel, std::to_string(_unitVO->level));
    if (Platform::IsAlive(_afterLevel)) _afterLevel->color = NORMAL_LEVEL_COLOR;
    Say(_maxLevel, "/" + std::to_string(cap));
    Say(_currentExpTxt, std::to_string(_unitVO->exp));
    int next = 0;
    try {
        next = _unitVO->next_exp();
    } catch (const std::exception&) {
    }
    Say(_nextExpTxt, std::to_string(next));
    // _cacheExp is the floor that Update runs back to after a release: the unit's own experience
    // now, and 0 once a level has been gained.
    _cacheExp = _currentExp = _unitVO->exp;
    _currentLevel = _unitVO->level;
    _currentMoney = _originMoney = Money();
    _maxExp = 0;
    // Needs _currentLevel from above for the speed, and must come before UpdateGauge, which
    // divides by _maxExp, and before the button test, which reads _rowMissing.
    InitCurrentLevelParam();
    UpdateGauge();
    UpdateMoney();
    StopParticle(_lvupPaticle);
    if (Platform::IsAlive(_executeButton)) _executeButton->interactable = _currentLevel < cap && !_rowMissing;
}

void LevelUpController::InitCurrentLevelParam() {
    // _maxExp is still the value of the level just filled when LevelUp calls this, so the text
    // reads for example 100 beside the full gauge during the pause. The next UpdateGauge replaces
    // it.
    Say(_currentExpTxt, std::to_string(_maxExp));
    _rowMissing = false;
    if (_unitVO->level == MaxLevel()) {
        _maxExp = 0;
    } else {
        try {
            // lvup_cnt is added because _unitVO still has the level from before the hold: level 10
            // with two levels gained asks for the row of level 12.
            _maxExp = VO::MasterVO::GetNextUnitExp(_unitVO->level_group(), _unitVO->level + lvup_cnt);
        } catch (const std::exception& e) {
            // Without the row the level cannot be filled: the hold stops here as at the cap.
            Platform::Log::Warning("[LevelUpController] no level row for level " +
                                   std::to_string(_unitVO->level + lvup_cnt) + ": " + e.what());
            _maxExp = 0;
            _rowMissing = true;
        }
    }
    // About one level's worth per second, times the speed. With _maxExp 100 it is 101 at speed 1.0
    // and 151 at 1.5. The added 1 keeps the rate above 0 when _maxExp is 0.
    _upExpPerSec = static_cast<int>(animSpeed() * static_cast<float>(_maxExp) + 1.0f);
}

void LevelUpController::UpdateGauge() {
    // The two gauges are complements: 30 of 120 gives 0.25 and 0.75. A _maxExp of 0 would divide
    // by zero, so it counts as empty, and a capped unit is then drawn full below.
    const float ratio = _maxExp == 0 ? 0.0f : static_cast<float>(_currentExp) / static_cast<float>(_maxExp);
    Fill(_expGauge, ratio);
    Fill(_expBGuage, 1.0f - ratio);
    Say(_currentExpTxt, std::to_string(_currentExp));
    if (_unitVO && _unitVO->level == MaxLevel()) {
        Fill(_expGauge, 1.0f);
        Fill(_expBGuage, 0.0f);
    }
}

void LevelUpController::UpdateMoney() {
    Say(_haveMoney, std::to_string(_currentMoney));
    Say(_currentExpTxt, std::to_string(_currentExp));
}

void LevelUpController::Update() {
    if (!_unitVO) return;
    const float dt = Platform::Time::deltaTime();
    // A negative _pressSec is the pause that LevelUp sets. Until it has run out, neither filling
    // nor running back takes place.
    if (_pressSec < 0.0f) {
        _pressSec += dt;
        return;
    }
    // At least 1 even when the product is below 1, so short frames still make progress. A rate of
    // 101 and a frame of 0.02 s give 2 + 1 = 3.
    const int step = static_cast<int>(dt * static_cast<float>(_upExpPerSec)) + 1;
    if (_buttonDown) {
        if (_currentExp <= _maxExp && !_rowMissing && _currentLevel < MaxLevel() && _currentMoney >= 1) {
            // Never more than the money left, so _currentMoney cannot fall below 0, in the
            // level-completing branch either, where the amount paid is at most add.
            const int add = std::min(_currentMoney, step);
            if (_currentExp + add < _maxExp) {
                _currentExp += add;
                _currentMoney -= add;
                Say(_nextExpTxt, std::to_string(_maxExp));
                UpdateGauge();
                UpdateMoney();
            } else {
                // Only the missing part is paid and the rest of the step is not carried over. At
                // 98 of 100 with 50 money and a step of 5, this takes 2, leaves 48 and starts the
                // next level at 0.
                _currentMoney -= _maxExp - _currentExp;
                LevelUp();
            }
            return;
        }
        if (_currentMoney == 0) StopParticle(_lvupPaticle);
        UpdateGauge();
        UpdateMoney();
        return;
    }
    // After a release the unfinished part runs back and its money returns. From 40 down to a floor
    // of 30 with steps of 4 it goes 36, 32, then straight to 30, giving back 4, 4 and 2. The last
    // step is cut so that exactly the 10 paid come back.
    if (_currentExp > _cacheExp) {
        if (_currentExp - step > _cacheExp) {
            _currentExp -= step;
            _currentMoney += step;
        } else {
            _currentMoney += _currentExp - _cacheExp;
            _currentExp = _cacheExp;
        }
        UpdateGauge();
        UpdateMoney();
    }
}

void LevelUpController::LevelUp() {
    _cacheExp = _currentExp = 0;
    // Both counters must rise before InitCurrentLevelParam: it picks the next row by lvup_cnt and
    // takes the speed from _currentLevel.
    ++lvup_cnt;
    ++_currentLevel;
    InitCurrentLevelParam();
    // The first level gained pauses for 1 / 1.5, about 0.67 s, the second for 0.5 s. The full
    // gauge set below stays visible for that time.
    _pressSec = -1.0f / animSpeed();
    PlayParticle(_lvupPaticle1);
    PlayParticle(_lvupPaticle2);
    PlayParticle(_lvupPaticle3);
    Say(_afterLevel, std::to_string(_currentLevel));
    if (Platform::IsAlive(_afterLevel)) _afterLevel->color = AFTER_LEVEL_COLOR;
    Fill(_expGauge, 1.0f);
    Fill(_expBGuage, 0.0f);
    // The price of completed levels only. With 1000 at the start and levels costing 300 and 400 it
    // becomes 700; money put into a third level is not counted and flows back after the release.
    _nessaryMoney = _originMoney - _currentMoney;
}

void LevelUpController::PressDown() {
    if (!_unitVO) return;
    // A new press ends a pause left from the previous hold, so filling starts at once.
    _pressSec = 0.0f;
    InitCurrentLevelParam();
    _buttonDown = true;
    if (_currentLevel < MaxLevel()) PlayParticle(_lvupPaticle);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySENyukon();
}

void LevelUpController::PushUp() {
    // Without a completed level nothing is sent, and Update just returns the money of the started
    // one.
    if (_unitVO && _unitVO->level < _currentLevel) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        const int build = _build;
        Proxy::UnitProxy().LevelUpWithMoney(
            *_unitVO, _nessaryMoney,
            [weak, build](std::shared_ptr<VO::UnitVO> unit) {
                auto self = std::static_pointer_cast<LevelUpController>(weak.lock());
                // A panel set up again since (another unit) or gone takes no late reply.
                if (!self || self->destroyed() || build != self->_build || !unit) return;
                self->OnLevelUpReply(std::move(unit));
            },
            // Nothing was bought: the panel shows the unit and the money as they are.
            [weak, build](const std::string&) {
                auto self = std::static_pointer_cast<LevelUpController>(weak.lock());
                if (!self || self->destroyed() || build != self->_build || !self->_unitVO) return;
                self->initilize(self->_unitVO, self->_callback);
            });
    }
    _buttonDown = false;
    StopParticle(_lvupPaticle);
}

void LevelUpController::OnLevelUpReply(std::shared_ptr<VO::UnitVO> unit) {
    if (object() && object()->activeInHierarchy()) {
        StartCoroutine(LevelUpAnimation(std::move(unit)));
        return;
    }
    // Hidden at the reply: no show, but the menu's gauge, list and notices follow the levels.
    const int gained = lvup_cnt;
    // Copied, like the level count, before initilize, which sets lvup_cnt to 0 and assigns
    // _callback anew.
    auto callback = _callback;
    auto cut = _showCutCallback ? _showCutCallback : callback;
    initilize(std::move(unit), callback);
    if (cut) cut(gained);
}

// The unit is taken by value, since the routine outlives the call that starts it.
Platform::Routine LevelUpController::LevelUpAnimation(std::shared_ptr<VO::UnitVO> unit) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySELevelUp();
    const int gained = lvup_cnt;
    auto callback = _callback;
    auto cut = _showCutCallback ? _showCutCallback : callback;
    initilize(std::move(unit), callback);
    // Read after initilize, which raises _build itself; an earlier value would differ at the end
    // of every show and look like a change of unit.
    const int build = _build;
    // The panel hidden before the show ends stops this routine: the menu hears of the levels
    // on the next frame, out of the stop's pass, as a show cut short.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    _showCut = AddStopListener([weak, cut, gained] {
        auto self = std::static_pointer_cast<LevelUpController>(weak.lock());
        if (!self || self->destroyed() || !cut) return;
        // The delayed call holds copies of the callback and the count and not the panel, so it
        // does not depend on the panel still being there.
        Platform::Loop::Instance().NextFrame([cut, gained] { cut(gained); });
    });
    if (Platform::IsAlive(_levelUpAnime)) {
        _levelUpAnime->Play("unit_levelup", 0, 0.0f);
        co_await Platform::NextFrame();
        co_await WaitForAnimation(_levelUpAnime, 0);
    }
    // From here the routine reports the levels itself. With the listener left in place, a later
    // stop could report them a second time.
    _showCut.Reset();
    // Another unit taken meanwhile: the show was not this unit's to end.
    if (build != _build) {
        if (cut) cut(gained);
        co_return;
    }
    if (callback) callback(gained);
}

void LevelUpController::LevelUpDisplayOn() {
    if (Platform::IsAlive(_menuAnim)) _menuAnim->Play("Menu_in");
}

void LevelUpController::LevelUpDisplayOff() {
    // Ends the hold without a request: the release listener sees _buttonDown false and does not
    // call PushUp, and Update runs the unfinished part back.
    _buttonDown = false;
    if (Platform::IsAlive(_menuAnim)) _menuAnim->Play("Menu_out");
}

std::shared_ptr<LevelUpController> LevelUpController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace Loadout;
    auto root = Box("LevelUp", parent, {0, 0}, {600, 500});
    root->SetActive(false);  // wired before it awakes
    auto c = root->AddComponent<LevelUpController>();
    c->_beforeLevel = Label("LvUpBeforeLevel", root, {-150, 150});
    c->_afterLevel = Label("LvUpAfterLevel", root, {0, 150});
    c->_maxLevel = Label("LvUpMaxLevel", root, {120, 150});
    c->_currentExpTxt = Label("LvUpCurrentExp", root, {-100, 80});
    c->_nextExpTxt = Label("LvUpNextExp", root, {100, 80});
    c->_haveMoney = Label("LvUpHaveMoney", root, {0, 20});
    auto gauge = Box("LvUpExpGauge", root, {0, 50}, {400, 20});
    c->_expGauge = gauge->AddComponent<Platform::Image>();
    c->_expGauge->raycastTarget = false;
    // Lies exactly over the first gauge, with the same place and size, because UpdateGauge always
    // fills the two to a sum of 1.
    c->_expBGuage = Box("LvUpExpBGauge", root, {0, 50}, {400, 20})->AddComponent<Platform::Image>();
    c->_expBGuage->raycastTarget = false;
    c->_charaImage = Picture("LvUpCharaImage", root, {-200, -50}, {200, 200});
    c->_charaImage->raycastTarget = false;
    c->_executeButton = ExecuteButton("LvUpExecuteButton", root, {0, -180}, "レベルアップ", nullptr);
    auto anime = Box("LvUpAnime", root, {0, 0}, {0, 0});
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The state name must match the one LevelUpAnimation plays, and the same holds for "Menu_in"
    // and "Menu_out" below and the two display methods.
    controller->AddState("Base", "unit_levelup", 1.0f);
    c->_levelUpAnime = anime->AddComponent<Platform::Animator>();
    c->_levelUpAnime->setController(controller);
    auto slide = std::make_shared<Platform::AnimatorController>();
    slide->AddState("Base", "Menu_in", 0.25f);
    slide->AddState("Base", "Menu_out", 0.25f);
    c->_menuAnim = root->AddComponent<Platform::Animator>();
    c->_menuAnim->setController(slide);
    auto particles = [&](const char* name) { return Box(name, root)->AddComponent<Platform::ParticleSystem>(); };
    c->_lvupPaticle = particles("LvUpParticle");
    c->_lvupPaticle1 = particles("LvUpParticle1");
    c->_lvupPaticle2 = particles("LvUpParticle2");
    c->_lvupPaticle3 = particles("LvUpParticle3");
    // Awake runs now and finds _executeButton; without it, it would return before adding the press
    // and release listeners.
    root->SetActive(true);
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
