/*
 * Shows one day of a login stamp card in one of three looks, chosen by comparing the reward's day
 * with the day the player has reached. Cells are clones of a template: the copy takes the
 * template's references, OnCloned points them at the clone's own children, Awake binds the detail
 * button and Initialize fills in the reward. The cell of the current day registers itself as the
 * shared instance, through which the screen later plays its stamp.
 */
#include "rewards/loginbonus/LoginBonusRewardCell.h"

#include <string>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
std::weak_ptr<LoginBonusRewardCell>& Today() {
    static std::weak_ptr<LoginBonusRewardCell> today;
    return today;
}
constexpr Platform::Color kReceivedColor{0.4f, 0.4f, 0.4f, 1.0f};
}  // namespace

std::shared_ptr<LoginBonusRewardCell> LoginBonusRewardCell::Instance() {
    auto cell = Today().lock();
    return cell && !cell->destroyed() ? cell : nullptr;
}

void LoginBonusRewardCell::ResetInstance() { Today().reset(); }

// Copies just the scene references. The reward, the click handler and the tap subscription start
// empty, so a clone does not answer for the day of its source.
LoginBonusRewardCell::LoginBonusRewardCell(const LoginBonusRewardCell& o)
    : Cloneable(o), StampObj(o.StampObj), ReceiveDay(o.ReceiveDay), ItemIcon(o.ItemIcon), ItemDetailButton(o.ItemDetailButton) {}

// After the copy the pointers still name the template's objects; without the remap a clone would
// write into the template.
void LoginBonusRewardCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(StampObj);
    map.Remap(ReceiveDay);
    map.Remap(ItemIcon);
    map.Remap(ItemDetailButton);
}

void LoginBonusRewardCell::Awake() {
    if (!ItemDetailButton) return;
    std::weak_ptr<LoginBonusRewardCell> weak = std::static_pointer_cast<LoginBonusRewardCell>(shared_from_this());
    _tap = ItemDetailButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDetailButton();
    });
}

void LoginBonusRewardCell::OnDestroy() {
    _tap.Reset();
    // Another cell may have registered since, so the shared pointer is cleared only while it still
    // names this one.
    if (Today().lock().get() == this) Today().reset();
}

void LoginBonusRewardCell::Initialize(std::shared_ptr<VO::LoginBonusRewardMasterVO> reward,
                                      const std::shared_ptr<VO::LoginBonusResultVO>& resultVO, int lastDay, OnClick onClick) {
    rewardVO = std::move(reward);
    _onClick = std::move(onClick);
    // Looked up before SetUp, because SetIcon returns early without it.
    itemIconManager = ItemIcon ? ItemIcon->GetComponent<Shared::ItemIconManager>() : nullptr;
    SetUp(resultVO, resultVO ? resultVO->day : 0, lastDay);
}

void LoginBonusRewardCell::SetUp(const std::shared_ptr<VO::LoginBonusResultVO>& resultVO, int /*resultDay*/, int lastDay) {
    if (!rewardVO || !resultVO) return;
    if (ReceiveDay) ReceiveDay->text = std::to_string(rewardVO->day) + "日目";
    _itemNum = rewardVO->item_num;
    _itemMasterVO = VO::MasterVO::GetItemMasterVO(rewardVO->item_code);
    SetIcon(_itemMasterVO, _itemNum);
    auto animator = GetComponent<Platform::Animator>();
    // With a result on day 3, days 1 and 2 are dimmed and stamped, day 3 starts its animation and
    // becomes the instance, and later days stay plain. Today's stamp is left to the screen, which
    // calls SetUpStamp(true) once the card is built.
    if (rewardVO->day < resultVO->day) {
        SetReceivedItemColor();
        SetUpStamp(false);
    } else if (rewardVO->day == resultVO->day) {
        if (animator) animator->SetTrigger("Start");
        Today() = std::static_pointer_cast<LoginBonusRewardCell>(shared_from_this());
    }
    // Independent of the cases above: the last day gets its particles whether or not it has been
    // reached.
    if (rewardVO->day == lastDay && animator) animator->SetBool("Particle", true);
}

void LoginBonusRewardCell::SetUpStamp(bool _receivedTodayFlg) {
    if (!StampObj) return;
    StampObj->SetActive(true);
    auto stamp = SceneObjectExtensions::FindDeep<Platform::Animator>(StampObj, "LoginBonusStamp", true);
    if (!stamp) return;
    if (_receivedTodayFlg)
        stamp->SetTrigger("Start");
    else
        stamp->SetBool("Get", true);
}

void LoginBonusRewardCell::SetIcon(std::shared_ptr<VO::ItemMasterVO> itemMasterVO, int itemNum) {
    if (!itemIconManager) return;
    itemIconManager->Initialize(std::move(itemMasterVO), itemNum, nullptr, 0);
    itemIconManager->HideItemName();
}

void LoginBonusRewardCell::SetReceivedItemColor() {
    if (!ItemIcon) return;
    for (const char* name : {"IconBaseRound", "Icon"})
        if (auto image = SceneObjectExtensions::FindDeep<Platform::RawImage>(ItemIcon, name, true)) image->color = kReceivedColor;
    if (auto num = SceneObjectExtensions::FindDeep<Platform::Text>(ItemIcon, "Num", true)) num->color = kReceivedColor;
}

void LoginBonusRewardCell::OnClickDetailButton() {
    // The handler could destroy the cell. This pointer keeps the memory valid, so destroyed() can
    // still be asked afterwards.
    auto keep = shared_from_this();
    std::weak_ptr<LoginBonusRewardCell> weak = std::static_pointer_cast<LoginBonusRewardCell>(keep);
    if (_onClick)
        _onClick(*this, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickParticleChange(true);
        });
    if (!destroyed()) onClickParticleChange(false);
}

void LoginBonusRewardCell::onClickParticleChange(bool changeFlg) {
    auto card = object() ? object()->parent() : nullptr;
    auto special = SceneObjectExtensions::FindDeep(card, "LoginBonusItemSpecial(Clone)", false);
    if (auto animator = special ? special->GetComponent<Platform::Animator>() : nullptr) animator->SetBool("Particle", changeFlg);
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
