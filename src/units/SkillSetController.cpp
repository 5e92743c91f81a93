/*
 * Shows one unit's skills in numbered slots and turns taps into frame numbers for the host's
 * callback. initialize() takes the unit and CreateSkillList() lays its abilities into three lists
 * of fixed size; the icon setters and the passive scroll list then read those lists, so they have
 * to be filled first. In the limit-break and skill lists the last entry is kept for what the
 * possession unit lends. With L limit-break slots and A skill slots, the frames are L - 1 for the
 * own limit break, L + i for skill slot i and L + A + 2 + index for a passive.
 */
#include "units/SkillSetController.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {

void Warn(const std::string& text) { Platform::Log::Warning("[SkillSet] " + text); }

// Slots count from 1, so slot 1 fills list[0]. A slot of 0 or one beyond the list's size is logged
// and leaves the list as it was; of two abilities with the same slot, the later one stays.
template <class List, class Vo>
void Seat(List& list, const std::shared_ptr<Vo>& ability, const char* what) {
    const int slot = ability->slot_num;
    if (slot < 1 || slot > static_cast<int>(list.size())) {
        // The server keeps slots in range; one that is not is shown nowhere.
        Warn(std::string(what) + " " + std::to_string(ability->id) + " set in slot " + std::to_string(slot) +
             " of " + std::to_string(list.size()));
        return;
    }
    list[static_cast<size_t>(slot - 1)] = ability;
}

}  // namespace

void SkillSetController::initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback) {
    _unitVO = unit;
    _callback = std::move(callback);
    // Has to change before the new passive entries ask for pictures: GetItem() captures this
    // number, and replies to requests made under the old one no longer match.
    ++_build;
    _passiveIcon = Find(_PassiveSkillRoot, "IconPassive1");
    // Runs ahead of the null check, so the previous unit's passive entries go even when no unit
    // follows.
    if (_scrollContent) DestroyClones(_scrollContent->object());
    if (!_unitVO) return;
    CreateSkillList();
    SetLBIconInfomation();
    SetSkillIconInfomation();
    if (Platform::IsAlive(_scrollContent)) {
        if (!_provider)
            _provider = std::make_shared<WeakProvider<SkillSetController>>(
                std::static_pointer_cast<SkillSetController>(shared_from_this()));
        _scrollContent->Initialize(_provider, _passive_max_slot);
    }
}

// With L = 1, A = 3 and P = 2 the lists get 2, 4 and 2 entries. The counts are clamped because L -
// 1 serves as an index and a negative count would turn into a huge size_t.
void SkillSetController::CreateSkillList() {
    try {
        _limit_max_slot = std::max(1, _unitVO->max_limit_active_ability_slot());
        _ability_max_slot = std::max(0, _unitVO->max_normal_active_ability_slot());
        _passive_max_slot = std::max(0, _unitVO->max_passive_ability_slot());
    } catch (const std::exception& e) {
        // The fallback leaves one own limit break plus the two lent entries; skills and passives
        // then find no slot and are logged by Seat().
        Warn(std::string("no slot counts: ") + e.what());
        _limit_max_slot = 1;
        _ability_max_slot = _passive_max_slot = 0;
    }
    _limitBreakList.assign(static_cast<size_t>(_limit_max_slot + 1), nullptr);
    _skillList.assign(static_cast<size_t>(_ability_max_slot + 1), nullptr);
    _passiveList.assign(static_cast<size_t>(_passive_max_slot), nullptr);
    bool limitFound = false;
    for (const auto& a : _unitVO->active_abilities()) {
        bool limit = false;
        try {
            limit = a->limit_flg();
        } catch (const std::exception& e) {
            // Without its master row an ability cannot be told to be a limit break or a normal
            // skill, so it goes into neither list.
            Warn(std::string("ability without its master row: ") + e.what());
            continue;
        }
        if (limit) {
            // A limit break's slot_num is not consulted: the first one found takes the last own
            // slot and later ones are passed over.
            if (!limitFound) _limitBreakList[static_cast<size_t>(_limit_max_slot - 1)] = a;
            limitFound = true;
            continue;
        }
        // The copy lacks the last entry, so Seat() measures slots against A alone. With A = 3,
        // slot 4 is refused here, whereas in the full list of 4 it would land in the lent skill's
        // place.
        std::vector<std::shared_ptr<VO::ActiveAbilityVO>> normal(_skillList.begin(), _skillList.end() - 1);
        Seat(normal, a, "skill");
        std::copy(normal.begin(), normal.end(), _skillList.begin());
    }
    for (const auto& p : _unitVO->passive_abilities()) Seat(_passiveList, p, "passive");
    if (_unitVO->possession_unit()) {
        try {
            // If this throws, the entry stays null and the lent skill below is still set.
            _limitBreakList[static_cast<size_t>(_limit_max_slot)] = _unitVO->possession_limit_break();
        } catch (const std::exception& e) {
            Warn(std::string("no lent limit break: ") + e.what());
        }
        _skillList[static_cast<size_t>(_ability_max_slot)] = _unitVO->possession_active_ability();
    }
}

// Relies on L being at least 1 and on the list having L + 1 entries. An ability whose master row
// is null is treated like an empty slot. The master rows are kept in members because the tap
// handlers take them from there and ignore the index they receive.
void SkillSetController::SetLBIconInfomation() {
    std::weak_ptr<SkillSetController> weak = std::static_pointer_cast<SkillSetController>(shared_from_this());
    auto own = Find(_LimitBrekeRoot, "IconLimitBreak");
    auto icon = own ? own->GetComponent<Shared::SkillIconController>() : nullptr;
    auto name = FindPart<Platform::Text>(own, "Name");
    const auto& mine = _limitBreakList[static_cast<size_t>(_limit_max_slot - 1)];
    _a_m_vo = mine ? mine->master() : nullptr;
    if (mine && _a_m_vo) {
        if (name) {
            name->object()->SetActive(true);
            name->text = _a_m_vo->name;
        }
        if (icon)
            icon->SetLimitBreakIcon(_a_m_vo, [weak](int i) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickLimitBreak(i);
            });
    } else {
        if (name) name->object()->SetActive(false);
        // An empty slot keeps the host's callback, so a tap reports frame L - 1 (0 for L = 1)
        // instead of opening the detail.
        if (icon) icon->SetIcon(nullptr, _callback, _limit_max_slot - 1, 1.0f);
    }
    auto lent = Find(_LimitBrekeRoot, "IconLimitBreakPossession");
    const auto& theirs = _limitBreakList[static_cast<size_t>(_limit_max_slot)];
    _pos_a_m_vo = theirs ? theirs->master() : nullptr;
    if (!theirs || !_pos_a_m_vo) {
        // The lent slot has no empty state: without an ability the whole icon is hidden, not just
        // its name.
        Show(lent, false);
        return;
    }
    Show(lent, true);
    if (auto lentIcon = lent ? lent->GetComponent<Shared::SkillIconController>() : nullptr)
        lentIcon->SetLimitBreakIcon(_pos_a_m_vo, [weak](int i) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickLimitBreakPossession(i);
        });
    if (auto lentName = FindPart<Platform::Text>(lent, "Name")) {
        lentName->object()->SetActive(true);
        lentName->text = _pos_a_m_vo->name;
    }
}

// Slots count from 1 in the icon names and from 0 in _skillList. If the page has fewer icons than
// the unit has slots, each missing one is logged and the rest are still set.
void SkillSetController::SetSkillIconInfomation() {
    for (int i = 1; i <= _ability_max_slot; ++i) {
        auto slot = Find(_NormalSkillRoot, "IconSkill" + std::to_string(i));
        if (!slot) {
            Warn("no icon for skill slot " + std::to_string(i));
            continue;
        }
        auto icon = slot->GetComponent<Shared::SkillIconController>();
        auto name = FindPart<Platform::Text>(slot, "Name");
        const auto& a = _skillList[static_cast<size_t>(i - 1)];
        std::string shown;
        if (a) {
            try {
                // A name that cannot be read leaves the label shown but blank, and the icon is set
                // all the same.
                shown = a->name();
            } catch (const std::exception&) {
            }
        }
        if (name) {
            name->object()->SetActive(a != nullptr);
            name->text = shown;
        }
        // Empty slots are bound too. With L = 1 the skills get frames 2, 3, 4 and so on, since
        // frame 1 belongs to the lent limit break.
        if (icon) icon->SetIcon(a, _callback, _limit_max_slot + i, 1.0f);
        slot->transform().setLocalScale(glm::vec3(1.0f));
    }
}

// Build() leaves _skillDetail unset, so it has to be assigned before a tap can open the detail.
void SkillSetController::OnClickLimitBreak(int) {
    if (!Platform::IsAlive(_skillDetail) || !_a_m_vo) return;
    _skillDetail->SetIcon(_a_m_vo, nullptr);
    _skillDetail->object()->SetActive(true);
}

void SkillSetController::OnClickLimitBreakPossession(int) {
    if (!Platform::IsAlive(_skillDetail) || !_pos_a_m_vo) return;
    _skillDetail->SetIcon(_pos_a_m_vo, nullptr);
    _skillDetail->object()->SetActive(true);
}

// Equals the size of _passiveList once CreateSkillList() has run, so empty slots get an entry and
// can be tapped too.
int SkillSetController::DataCount() { return _passive_max_slot; }

// All entries share the template's height, so the index plays no part; Build() makes it 90.
float SkillSetController::GetItemScale(int) {
    auto rect = _passiveIcon ? _passiveIcon->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

std::shared_ptr<Platform::RectTransform> SkillSetController::GetItem(int index, std::shared_ptr<Platform::RectTransform>) {
    if (!Platform::IsAlive(_passiveIcon) || index < 0 || index >= static_cast<int>(_passiveList.size())) return nullptr;
    auto entry = Platform::Instantiate(_passiveIcon, _scrollContent ? _scrollContent->object() : nullptr);
    auto name = FindPart<Platform::Text>(entry, "Name");
    auto picture = FindPart<Platform::RawImage>(entry, "Icon");
    const auto& p = _passiveList[static_cast<size_t>(index)];
    std::string address, shown;
    if (p) {
        try {
            // The name is read first, so a failure in the address still shows it, beside the empty
            // picture.
            shown = p->name();
            address = p->IconAssetAddress();
        } catch (const std::exception& e) {
            Warn(std::string("passive without its master row: ") + e.what());
        }
    }
    if (name) {
        name->object()->SetActive(p != nullptr);
        name->text = shown;
    }
    if (picture) {
        if (p && !address.empty()) {
            std::weak_ptr<SkillSetController> weak = std::static_pointer_cast<SkillSetController>(shared_from_this());
            std::weak_ptr<Platform::RawImage> target = picture;
            const int build = _build;
            // The reply may come after the unit or the entry has changed. It is applied only while
            // page and image exist and no initialize() has run since; a null texture leaves the
            // current one.
            Shared::IconTextures::Direct(address, [weak, target, build](std::shared_ptr<const Platform::Texture> t) {
                auto self = weak.lock();
                auto image = target.lock();
                if (!self || self->destroyed() || self->_build != build || !image || image->destroyed() || !t) return;
                image->texture = t;
            });
        } else {
            picture->texture = _emptyIcon;
        }
        if (auto button = picture->object()->GetComponent<Platform::Button>()) {
            button->onClick.RemoveAllListeners();
            if (_callback) {
                std::function<void(int)> callback = _callback;
                // With L = 1 and A = 3 the passives start at 1 + 3 + 2 = 6. The 2 steps over the
                // lent entries, one behind the limit breaks and one behind the skills.
                const int frame = _limit_max_slot + _ability_max_slot + 2 + index;
                button->onClick.AddListener([callback, frame] { callback(frame); });
            }
        }
    }
    return entry->GetComponent<Platform::RectTransform>();
}

// The object names are the ones the lookups above search for, so a rename has to be made in both
// places. The page shows no unit until initialize() is called.
std::shared_ptr<SkillSetController> SkillSetController::Build(const ObjectPtr& parent, int normalSlots) {
    auto root = parent;
    auto empty = NamedTexture("skill_empty");
    auto limitRoot = Box("LimitBrekeRoot", root, {-200, 240}, {300, 100});
    SkillIcon("IconLimitBreak", limitRoot, {-60, 0}, empty);
    SkillIcon("IconLimitBreakPossession", limitRoot, {60, 0}, empty);
    auto normalRoot = Box("NormalSkillRoot", root, {-160, 130}, {500, 100});
    // Icons stand 120 apart: at -180, -60, 60 and 180 for four slots.
    for (int i = 1; i <= normalSlots; ++i)
        SkillIcon("IconSkill" + std::to_string(i), normalRoot, {-180.0f + 120.0f * static_cast<float>(i - 1), 0}, empty);
    auto passiveRoot = Box("PassiveSkillRoot", root, {-200, -150}, {400, 300});
    auto list = ScrollList("PassiveList", passiveRoot, {0, 0}, {400, 300});
    auto passive = Box("IconPassive1", passiveRoot, {}, {400, 90});
    passive->SetActive(false);
    auto icon = TapArea("Icon", passive, {-150, 0}, {80, 80});
    icon->object()->GetComponent<Platform::RawImage>()->texture = empty;
    Label("Name", passive, {40, 0}, {240, 30});
    auto panel = root->AddComponent<SkillSetController>();
    panel->_LimitBrekeRoot = limitRoot;
    panel->_NormalSkillRoot = normalRoot;
    panel->_PassiveSkillRoot = passiveRoot;
    panel->_emptyIcon = NamedTexture("passive_empty");
    panel->_scrollContent = list;
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
