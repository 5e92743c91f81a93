/*
 * Runs the panel where a unit receives present items and is raised to its next grade. initilize
 * loads the unit's present items and grade row, then fills the gauge, labels and item slots; it
 * runs again whenever the unit changes. Dropping an item or tapping the dedication button sends a
 * present, and the grade button sends a grade up; both replies hand the new unit to the callback.
 * The values saved before sending let the result methods show what was gained. A build counter,
 * raised at each set-up, makes late replies of an earlier set-up drop out.
 */
#include "units/GradeUpControlloer.h"

#include <exception>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "model/master/GameInfoVO.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/UnitProxy.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "units/DragObject.h"
#include "units/GradeUpResultController.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color kGrey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

// Null or destroyed objects are skipped here and in Say, so callers can pass parts of the panel
// that may not exist.
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
void Say(const std::shared_ptr<Platform::Text>& label, const std::string& text) {
    if (Platform::IsAlive(label)) label->text = text;
}
std::shared_ptr<Platform::SceneObject> Child(const std::shared_ptr<Platform::SceneObject>& root, const std::string& name) {
    return Platform::IsAlive(root) ? Loadout::Find(root, name) : nullptr;
}
// An item the player has no entry for counts as 0 owned.
int Owned(int itemCode) {
    auto item = VO::ItemVOs::FindByItemCode(itemCode);
    return item ? item->num : 0;
}
}  // namespace

// Starts from midnight of the day of now and adds the hour. With hour 5, 03:00 gives today's
// 05:00, while 05:00 sharp already gives tomorrow's, because the comparison includes equality. For
// hours from 0 to 23 the result is therefore later than now, and one added day is enough.
GradeUpControlloer::LocalTime GradeUpControlloer::NextReset(LocalTime now, int hour) {
    using namespace std::chrono;
    LocalTime reset = floor<days>(now) + hours(hour);
    if (now >= reset) reset += days(1);
    return reset;
}

// Falls back to 0 when the game info is missing or throws. A count of 0 is then already at the
// limit, so each item slot is greyed and no item can be dragged.
int GradeUpControlloer::Cap() const {
    try {
        if (auto info = VO::MasterVO::GetGameInfoVO()) return info->max_unit_present_item_count;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[GradeUpControlloer] no game info: ") + e.what());
    }
    return 0;
}

void GradeUpControlloer::Awake() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    if (auto dedication = Child(_guageRoot, "DedicationButton"))
        if (auto button = dedication->GetComponent<Platform::Button>()) {
            // Listeners already on the button are dropped first, so that one tap sends one
            // present.
            button->onClick.RemoveAllListeners();
            _bindings.push_back(button->onClick.Subscribe([weak] {
                auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                if (self && !self->destroyed()) self->onClickPresentExecute();
            }));
        }
}

void GradeUpControlloer::OnEnable() {
    // Build activates the panel before any unit is set, and isGradeUp reads the unit without a
    // check of its own.
    if (!_unitVO) return;
    isGradeUp();
    AskServerTime();
}

// The description may hang under another parent than this panel, so it would not vanish together
// with it and has to be hidden by hand.
void GradeUpControlloer::OnDisable() { Show(_presentItemDescription, false); }

// Asked only while the panel shows: the menu sets the panel up for every unit it shows.
void GradeUpControlloer::AskServerTime() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The build number is captured when asking. If initilize runs before the answer arrives, the
    // numbers differ and the answer is ignored.
    const int build = _build;
    Proxy::GameProxy().SyncServerTime([weak, build] {
        auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
        if (self && !self->destroyed() && build == self->_build) self->SetOffsetTime();
    }, true);
}

// Chooses between the presenting state and the grade-up state from the current unit and its grade
// row. With next_grade_exp 100, a unit at 80 keeps the button hidden and one at 100 gets it. Call
// it only with a unit set and after the grade row has been looked up.
void GradeUpControlloer::isGradeUp() {
    Show(_itemSelectButton ? _itemSelectButton->object() : nullptr, false);
    auto filled = Child(_guageRoot, "FilledRoot");
    // This method runs on each enable and each set-up, so the earlier subscription is released
    // before a new one is made; otherwise one tap could send several grade-up requests.
    _gradeUpClick.clear();
    if (Platform::IsAlive(_gradeupExeButton)) _gradeupExeButton->onClick.RemoveAllListeners();
    Show(_circleCenterText ? _circleCenterText->object() : nullptr, false);
    // A missing grade row shows a full gauge and offers no grade up.
    if (!_unitGradeMasterVO || _unitVO->grade_exp < _unitGradeMasterVO->next_grade_exp) {
        if (_unitGradeMasterVO) {
            // The centre label, hidden above, appears only once the daily limit is reached: with a
            // cap of 5, the fifth present brings it up.
            if (_unitVO->todays_present_count < Cap()) {
                Say(_circleCenterText, PRESENT_TEXT);
            } else {
                Say(_circleCenterText, PRESENT_LIMIT_TEXT);
                Show(_circleCenterText ? _circleCenterText->object() : nullptr, true);
            }
        }
        Show(_gradeupExeButton ? _gradeupExeButton->object() : nullptr, false);
        Show(filled, false);
        return;
    }
    Show(_gradeupExeButton ? _gradeupExeButton->object() : nullptr, true);
    Show(filled, true);
    if (Platform::IsAlive(_gradeupExeButton)) {
        std::weak_ptr<Platform::Component> weak = shared_from_this();
        _gradeUpClick.push_back(_gradeupExeButton->onClick.Subscribe([weak] {
            auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
            if (self && !self->destroyed()) self->onClickGradeUpExecute();
        }));
    }
}

// Sets the whole panel up for one unit and may be called any number of times. Missing master data
// is logged and tolerated: without present items the slots are hidden, and without a grade row the
// gauge shows full with no grade up on offer. A null unit ends the set-up early, leaving the
// labels as they were.
void GradeUpControlloer::initilize(std::shared_ptr<VO::UnitVO> unitVO,
                                   std::function<void(std::shared_ptr<VO::UnitVO>, int)> callback) {
    _unitVO = std::move(unitVO);
    _callback = std::move(callback);
    // Raised before anything asynchronous is started, since the time request and the icon loads
    // below capture the new number. It is raised for a null unit as well, so replies meant for the
    // previous unit are dropped.
    ++_build;
    if (!_unitVO) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // A hidden panel does not ask here; OnEnable does it once the panel shows.
    if (object() && object()->activeInHierarchy()) AskServerTime();
    _unitPresenttMasterList.clear();
    // Reset before the lookup so that a throw leaves null, not the row of the previous unit.
    _unitGradeMasterVO = nullptr;
    try {
        if (auto groups = _unitVO->present_item_groups())
            _unitPresenttMasterList = VO::MasterVO::GetUnitPresentItemMasterVOsByPresentItemGroups(*groups);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[GradeUpControlloer] no present items: ") + e.what());
    }
    try {
        _unitGradeMasterVO = VO::MasterVO::GetUnitGradeMasterVOByGradeGroupAndGrade(_unitVO->grade_group(), _unitVO->grade);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[GradeUpControlloer] ") + e.what());
    }
    if (!_unitGradeMasterVO)
        Platform::Log::Warning("[GradeUpControlloer] no grade row for unit " + std::to_string(_unitVO->id) + " at grade " +
                               std::to_string(_unitVO->grade));
    // The first item is the default, so the dedication button works without a drag before it.
    _selectItem = 0;
    isGradeUp();
    const int need = _unitGradeMasterVO ? _unitGradeMasterVO->next_grade_exp : 0;
    Say(Loadout::FindPart<Platform::Text>(_currentInfo, "CurrentGradeNum"), std::to_string(_unitVO->grade));
    Say(Loadout::FindPart<Platform::Text>(_currentInfo, "CurrentExpNum"), std::to_string(_unitVO->grade_exp));
    Say(Loadout::FindPart<Platform::Text>(_currentInfo, "RequiredExpNum"), "/" + std::to_string(need));
    Say(_awakePointText, std::to_string(_unitVO->awake_point));
    // The fill is the share of the needed experience: 30 of 120 gives 0.25. A need of 0 or less
    // counts as full, which also avoids dividing by zero.
    if (Platform::IsAlive(_guage))
        _guage->setFillAmount(!_unitGradeMasterVO || need <= 0
                                  ? 1.0f
                                  : static_cast<float>(_unitVO->grade_exp) / static_cast<float>(need));
    SetPresentItemIcon();
    if (Platform::IsAlive(_dropTarget))
        _dropTarget->SetCallback([weak] {
            auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
            if (self && !self->destroyed()) self->onClickPresentExecute();
        });
}

// Fills the three slots from the first three rows of _unitPresenttMasterList; slots without a row
// are hidden and rows past the third get no slot. A slot can be offered only while the item is
// owned and today's count is below the cap. A greyed slot still opens the item's description on a
// tap.
void GradeUpControlloer::SetPresentItemIcon() {
    const ObjectPtr icons[] = {_itemIcon1, _itemIcon2, _itemIcon3};
    const std::shared_ptr<Platform::Text> nums[] = {_icon1Num, _icon2Num, _icon3Num};
    const std::shared_ptr<Platform::Button> buttons[] = {_icon1Btn, _icon2Btn, _icon3Btn};
    // Slots are reused between units, so the old tap handlers go first; otherwise a tap would also
    // open the previous unit's item.
    _slotClicks.clear();
    // The zone takes a drop only while a picture that can be offered is dragged.
    if (Platform::IsAlive(_dropTarget)) _dropTarget->SetEffective(false);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    const int cap = Cap();
    for (int i = 0; i < 3; ++i) {
        if (i >= static_cast<int>(_unitPresenttMasterList.size())) {
            Show(icons[i], false);
            continue;
        }
        Show(icons[i], true);
        // Hidden first because only the branch for two or more pieces shows it again; a single
        // piece carries no number.
        Show(nums[i] ? nums[i]->object() : nullptr, false);
        const auto& row = _unitPresenttMasterList[static_cast<size_t>(i)];
        std::shared_ptr<VO::ItemMasterVO> item;
        try {
            // A failed lookup leaves item null. The slot then gets neither a tap handler nor a new
            // picture, while the remaining slots are still filled.
            item = row->item_master();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[GradeUpControlloer] ") + e.what());
        }
        const int owned = Owned(row->item_code);
        if (Platform::IsAlive(buttons[i]) && item)
            _slotClicks.push_back(buttons[i]->onClick.Subscribe([weak, item] {
                auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                if (self && !self->destroyed()) self->OnClickItemButton(item);
            }));
        auto picture = Child(icons[i], "GradeItemIcon");
        auto drag = picture ? picture->GetComponent<DragObject>() : nullptr;
        auto image = picture ? picture->GetComponent<Platform::RawImage>() : nullptr;
        auto shine = Child(icons[i], "GradeItemShine");
        if (item && image) {
            const int build = _build;
            // The load may outlast the slot's picture, so it is held weakly and checked again when
            // the texture arrives.
            std::weak_ptr<Platform::RawImage> target = image;
            Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(), item->IconAssetAddress(), false,
                                       [weak, target, build](std::shared_ptr<const Platform::Texture> texture) {
                                           auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                                           auto picture = target.lock();
                                           // A picture of an earlier set-up lands nowhere.
                                           if (!self || self->destroyed() || self->_build != build || !texture ||
                                               !picture)
                                               return;
                                           picture->texture = std::move(texture);
                                       });
        }
        // With a cap of 5, 4 presents given today and 3 pieces owned, the slot is lit and labelled
        // ×3. After the fifth present the same slot turns grey however many pieces are left.
        if (owned > 0 && _unitVO->todays_present_count < cap) {
            Show(shine, true);
            if (image) image->color = kWhite;
            if (drag) {
                drag->SetEffective(true);
                // The slot number equals the row's position in the present list, which is how
                // onClickSelect and the sending code use it.
                drag->SetNumber(
                    i,
                    [weak](int index) {
                        auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                        if (self && !self->destroyed()) self->onClickSelect(index);
                    },
                    [weak] {
                        // The drop, if any, has been taken before the drag ends.
                        auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                        if (!self || self->destroyed()) return;
                        Show(self->_arrowAnim, false);
                        if (Platform::IsAlive(self->_dropTarget)) self->_dropTarget->SetEffective(false);
                    });
            }
            if (owned >= 2) {
                Say(nums[i], "×" + std::to_string(owned));
                Show(nums[i] ? nums[i]->object() : nullptr, true);
            }
        } else {
            Show(shine, false);
            if (image) image->color = kGrey;
            if (drag) {
                drag->SetEffective(false);
                // Replaces the callbacks an earlier set-up may have left on this picture.
                drag->SetNumber(i, nullptr, nullptr);
            }
            if (Platform::IsAlive(_dropTarget)) _dropTarget->SetEffective(false);
        }
    }
}

// The choice outlives the drag: a later tap on the dedication button sends the same item until
// another one is picked or initilize goes back to the first.
void GradeUpControlloer::onClickSelect(int index) {
    _selectItem = index;
    if (Platform::IsAlive(_dropTarget)) _dropTarget->SetEffective(true);
    Show(_arrowAnim, true);
}

// Tells whether the chosen row exists and the owned amount covers its item_num: with item_num 3,
// owning 3 is enough and 2 is not. An empty list or an index out of range gives false.
bool GradeUpControlloer::IsPresent() const {
    if (_unitPresenttMasterList.empty() || _selectItem < 0 ||
        _selectItem >= static_cast<int>(_unitPresenttMasterList.size()))
        return false;
    const auto& row = _unitPresenttMasterList[static_cast<size_t>(_selectItem)];
    return Owned(row->item_code) >= row->item_num;
}

void GradeUpControlloer::OnClickItemButton(std::shared_ptr<VO::ItemMasterVO> item) {
    if (!Platform::IsAlive(_presentItemDescription)) return;
    // The description object is shared by the slots, so it is filled for the tapped item before
    // being shown.
    if (auto detail = _presentItemDescription->GetComponent<Production::ProductionItemDetail>())
        detail->InitializeItem(std::move(item), nullptr);
    _presentItemDescription->SetActive(true);
}

// Reached both from a drop on the gauge and from the dedication button. It does not redraw the
// panel itself: the reply goes to the callback with a grade difference of 0, and without a
// callback nothing further happens.
void GradeUpControlloer::onClickPresentExecute() {
    // Without a present item there is nothing to send.
    if (!_unitVO || _selectItem < 0 || _selectItem >= static_cast<int>(_unitPresenttMasterList.size())) return;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEHono();
    if (Platform::IsAlive(_presentAnim)) _presentAnim->Play("GiftedEffect");
    // Saved before sending, because the result methods subtract these from the values of the unit
    // that comes back.
    before_ap = _unitVO->awake_point;
    before_ep = _unitVO->grade_exp;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Proxy::UnitProxy().PresentItem(*_unitVO, *_unitPresenttMasterList[static_cast<size_t>(_selectItem)],
                                   [weak](std::shared_ptr<VO::UnitVO> unit) {
                                       auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
                                       if (!self || self->destroyed() || !unit) return;
                                       // The callback is copied before the call, since it may lead
                                       // to initilize, which replaces the stored one while it is
                                       // still running.
                                       if (auto callback = self->_callback) callback(unit, 0);
                                   });
}

// Shows the gains since the last send, then sets the panel up for the new unit. An awake_point of
// 10 before and 13 after is shown as 3. before_ap and before_ep are written only by the two
// sending methods, so the result is meaningful only after one of them.
void GradeUpControlloer::GradeUpExecute(std::shared_ptr<VO::UnitVO> afterUnitVO) {
    if (!afterUnitVO) return;
    if (Platform::IsAlive(_gradeUpResult))
        _gradeUpResult->SetGradeUpResult(afterUnitVO->awake_point - before_ap, afterUnitVO->grade_exp - before_ep);
    Show(_gradeUpResultObject, true);
    // Comes last because the unit is moved away here; the differences above still need it.
    initilize(std::move(afterUnitVO), _callback);
}

// Takes the gained points ready-made, unlike GradeUpResult, which derives them from before_ap. A
// gain of 0 or less opens no result panel.
void GradeUpControlloer::EnhanceResultDisplay(int ap) {
    if (ap <= 0) return;
    if (Platform::IsAlive(_gradeUpResult)) _gradeUpResult->SetAbilityPointResult(ap);
    Show(_gradeUpResultObject, true);
}

void GradeUpControlloer::GradeUpResult(const std::shared_ptr<VO::UnitVO>& unitVO) {
    if (!unitVO) return;
    // From 10 points before sending to 12 now the gain is 2; an unchanged total ends here and
    // leaves the result panel as it is.
    const int ap = unitVO->awake_point - before_ap;
    if (ap <= 0) return;
    if (Platform::IsAlive(_gradeUpResult)) _gradeUpResult->SetAbilityPointResult(ap);
    Show(_gradeUpResultObject, true);
}

// Sends the grade up and covers the panel with the effect until the reply. The grade is remembered
// by value, so the difference is still right if the panel has been set up for another unit in the
// meantime.
void GradeUpControlloer::onClickGradeUpExecute() {
    if (!_unitVO) return;
    Show(_GradeUpEffect, true);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEHono();
    before_ap = _unitVO->awake_point;
    before_ep = _unitVO->grade_exp;
    const int grade = _unitVO->grade;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    Proxy::UnitProxy().GradeUP(
        *_unitVO,
        [weak, grade](std::shared_ptr<VO::UnitVO> unit) {
            auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
            if (!self || self->destroyed() || !unit) return;
            // Worked out before the unit is moved into the coroutine below.
            const int diff = unit->grade - grade;
            // The animation is played only on a panel that is showing; a hidden one skips it and
            // reports the result straight to the callback.
            if (self->object() && self->object()->activeInHierarchy())
                self->StartCoroutine(self->GladeUpAnimation(std::move(unit), diff));
            else if (auto callback = self->_callback)
                callback(unit, diff);
        },
        // No grade up came of it: the effect over the panel goes with the sender's window.
        [weak](const std::string&) {
            auto self = std::static_pointer_cast<GradeUpControlloer>(weak.lock());
            if (self && !self->destroyed()) Show(self->_GradeUpEffect, false);
        });
}

// Redraws the panel with the new grade first, so the animation plays over the updated values, and
// reports to the callback only after it has ended. Without a live animator the report follows at
// once. The effect is taken away last.
Platform::Routine GradeUpControlloer::GladeUpAnimation(std::shared_ptr<VO::UnitVO> unit, int diff) {
    initilize(unit, _callback);
    if (Platform::IsAlive(_gradeAnim)) {
        _gradeAnim->Play("Grade_gifted", 0, 0.0f);
        co_await Platform::NextFrame();
        co_await WaitForAnimation(_gradeAnim, 0);
    }
    // Copied for the call, as the callback may set the panel up again and replace the stored
    // function.
    if (auto callback = _callback) callback(unit, diff);
    Show(_GradeUpEffect, false);
}

// Runs from the reply to the time request, so serverTime has been synchronised by then. Without
// game info the hour stays 0 and the reset falls on the next midnight. At 04:00 with a reset hour
// of 5, _diffSeconds becomes 3600.
void GradeUpControlloer::SetOffsetTime() {
    const auto now = ServerConfig::Instance().serverTime;
    int hour = 0;
    try {
        if (auto info = VO::MasterVO::GetGameInfoVO()) hour = info->offset_hours_to_reset_daily_unit_present_item;
    } catch (const std::exception&) {
    }
    _offsetTime = NextReset(now, hour);
    _diffSeconds = std::chrono::duration<float>(_offsetTime - now).count();
}

// Creates the panel's objects in code and stores them in the fields the other methods use. Several
// parts are later found by name, such as DedicationButton, FilledRoot, GradeItemIcon and
// CurrentGradeNum, so a name changed here must be changed in the lookups too. A null resultParent
// puts the item description and the result panel under the panel itself.
std::shared_ptr<GradeUpControlloer> GradeUpControlloer::Build(const ObjectPtr& parent, const ObjectPtr& resultParent) {
    using namespace Loadout;
    auto root = Box("GradeUp", parent, {0, 0}, {600, 500});
    root->SetActive(false);  // wired before it awakes
    auto c = root->AddComponent<GradeUpControlloer>();
    c->_currentInfo = Box("GradeUpCurrentInfo", root, {0, 200}, {400, 40});
    Label("CurrentGradeNum", c->_currentInfo, {-120, 0});
    Label("CurrentExpNum", c->_currentInfo, {0, 0});
    Label("RequiredExpNum", c->_currentInfo, {100, 0});
    c->_awakePointText = Label("GradeUpAwakePoint", root, {200, 200});
    c->_guageRoot = Box("GradeUpGuageRoot", root, {0, 0}, {300, 300});
    c->_guage = Box("GradeUpGuage", c->_guageRoot, {0, 0}, {300, 300})->AddComponent<Platform::Image>();
    // The gauge takes no pointer hits; the drop zone of the same size, made next, is the part
    // meant to receive them.
    c->_guage->raycastTarget = false;
    auto zone = Box("DropTarget", c->_guageRoot, {0, 0}, {300, 300});
    zone->AddComponent<Platform::Image>();
    c->_dropTarget = zone->AddComponent<DropObject>();
    c->_circleCenterText = Label("CircleCenterText", c->_guageRoot, {0, 0}, {300, 40});
    TapArea("DedicationButton", c->_guageRoot, {0, -180}, {200, 50});
    Box("FilledRoot", c->_guageRoot, {0, 0}, {300, 300})->SetActive(false);
    c->_itemSelectButton = TapArea("GradeUpItemSelectButton", root, {0, -250}, {200, 50});
    // Created without a handler, since isGradeUp attaches one whenever the unit is ready for a
    // grade up.
    c->_gradeupExeButton = ExecuteButton("GradeUpExeButton", root, {0, -180}, "グレードアップ", nullptr);
    c->_arrowAnim = Box("GradeUpArrow", root, {0, 0}, {0, 0});
    c->_arrowAnim->SetActive(false);
    c->_GradeUpEffect = Box("GradeUpEffect", root, {0, 0}, {0, 0});
    c->_GradeUpEffect->SetActive(false);
    // The state names given here must match the ones passed to Play by the sending code and the
    // coroutine.
    auto animator = [&](const char* name, const char* state) {
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->AddState("Base", state, 1.0f);
        auto a = Box(name, root)->AddComponent<Platform::Animator>();
        a->setController(controller);
        return a;
    };
    c->_gradeAnim = animator("GradeUpAnime", "Grade_gifted");
    c->_presentAnim = animator("GradeUpPresentAnime", "GiftedEffect");
    // Pointers to the separate fields let one loop fill all three slots; the order matches the
    // arrays in SetPresentItemIcon.
    ObjectPtr* icons[] = {&c->_itemIcon1, &c->_itemIcon2, &c->_itemIcon3};
    std::shared_ptr<Platform::Text>* nums[] = {&c->_icon1Num, &c->_icon2Num, &c->_icon3Num};
    std::shared_ptr<Platform::Button>* buttons[] = {&c->_icon1Btn, &c->_icon2Btn, &c->_icon3Btn};
    for (int i = 0; i < 3; ++i) {
        // The slots stand at x = -250, 0 and 250.
        auto slot = Box("GradeItem" + std::to_string(i + 1), root, {-250.0f + 250.0f * static_cast<float>(i), -250}, {100, 100});
        *buttons[i] = TapArea("GradeItemButton", slot, {0, 0}, {100, 100});
        Box("GradeItemShine", (*buttons[i])->object(), {0, 0}, {100, 100});
        // On the button: a drag moves the picture, a tap on it reaches the button's detail.
        auto picture = Picture("GradeItemIcon", (*buttons[i])->object(), {0, 0}, {80, 80});
        picture->raycastTarget = true;  // dragged
        picture->object()->AddComponent<DragObject>();
        *nums[i] = Label("GradeItemNum", slot, {30, -30}, {60, 24});
        *icons[i] = slot;
    }
    // Over the whole menu, as the result panel; its background closes it.
    c->_presentItemDescription =
        Production::ProductionItemDetail::Build(resultParent ? resultParent : root, "GradeUpItemDetail")->object();
    auto result = Box("GradeUpResult", resultParent ? resultParent : root, {0, 0}, {1280, 720});
    result->SetActive(false);  // closed; wired before it awakes
    auto back = TapArea("GradeUpResultBackGround", result, {0, 0}, {1280, 720});
    auto panel = result->AddComponent<GradeUpResultController>();
    panel->_backGround = back;
    panel->_titleText = Label("GradeUpResultTitle", result, {0, 100}, {300, 40});
    panel->_p_pointObject = Box("GradeUpResultPoint", result, {0, 20}, {300, 40});
    panel->_p_pointText = Label("Num", panel->_p_pointObject, {80, 0});
    panel->_e_pointObject = Box("GradeUpResultExp", result, {0, -40}, {300, 40});
    panel->_e_pointText = Label("Num", panel->_e_pointObject, {80, 0});
    c->_gradeUpResult = panel;
    c->_gradeUpResultObject = result;
    result->SetActive(false);
    // Activated only now, because Awake looks for the dedication button under _guageRoot and would
    // find nothing if it ran earlier.
    root->SetActive(true);
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
