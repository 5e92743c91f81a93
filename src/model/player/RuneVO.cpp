/*
 * Maps an owned rune from a reply and derives its name, level row, rarity and stat totals from
 * master rows. The rune itself stores only codes: master() resolves rune_code, and
 * rune_passive_attr_masters() resolves the passive codes for both rune_rarity() and
 * getTotalStatus(). The passive rows are looked up again on every call, while the rune's own
 * master row is kept.
 */
#include "model/player/RuneVO.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"
#include "model/SaturatingInt.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

namespace {
// Turns a missing master row into an exception that names the code, so name() and level_group()
// can dereference the result without a test.
std::shared_ptr<RuneMasterVO> Required(const RuneVO& rune) {
    auto master = rune.master();
    if (!master) throw MasterDataException("no rune master row for code " + std::to_string(rune.rune_code));
    return master;
}
}  // namespace

std::shared_ptr<RuneVO> RuneVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<RuneVO> vo) {
    // All mapping goes into a copy, and vo is assigned only after the last step that can fail on
    // bad input.
    RuneVO next = vo ? *vo : RuneVO{};
    Core::Util::Utils::json2vo(next, json);
    if (const auto* codes = JsonRead::Find(json, "rune_passive_attr_codes"); codes && codes->is_array()) {
        // The copy shares its code list with vo through the pointer, so the codes go into a new
        // vector; refilling the old one would change vo before the mapping has succeeded.
        auto list = std::make_shared<std::vector<int>>();
        for (const auto& code : codes->get_array()) list->push_back(JsonRead::Int(code));
        next.rune_passive_attr_codes = std::move(list);
    }
    if (!vo) return std::make_shared<RuneVO>(std::move(next));
    *vo = std::move(next);
    return vo;
}

std::shared_ptr<RuneMasterVO> RuneVO::master() const {
    // A miss is not remembered: the next call looks again.
    if (!_master) _master = MasterVO::GetRuneMasterVO(rune_code);
    return _master;
}

std::string RuneVO::name() const { return Required(*this)->name(); }
int RuneVO::level_group() const { return Required(*this)->level_group; }

// Throws like level_group() when the rune has no master row; null means only that the level row is
// missing.
std::shared_ptr<RuneLevelMasterVO> RuneVO::level_master() const {
    return MasterVO::GetRuneLevelMasterVO(level_group(), level);
}

// A null result means there is no code list; an empty one means that no code in the list has a
// row.
std::shared_ptr<std::vector<std::shared_ptr<RunePassiveAttrMasterVO>>> RuneVO::rune_passive_attr_masters() const {
    if (!rune_passive_attr_codes) return nullptr;
    auto rows = std::make_shared<std::vector<std::shared_ptr<RunePassiveAttrMasterVO>>>();
    for (int code : *rune_passive_attr_codes)
        if (auto row = MasterVO::GetRunePassiveMasterVO(code)) rows->push_back(row);
    return rows;
}

int RuneVO::rune_rarity() const {
    const auto rows = rune_passive_attr_masters();
    // No rows (no list, an empty list, or only unknown codes): the lowest rarity.
    if (!rows || rows->empty()) return 1;
    // Summed in long long so that the addition cannot overflow before the division. Rarities 2, 3
    // and 3 give 8 / 3 = 2.
    long long sum = 0;
    for (const auto& row : *rows) sum += static_cast<int>(row->rarity);
    return SaturatingInt::Clamp(sum / static_cast<long long>(rows->size()));
}

int RuneVO::getTotalStatus(std::string_view key) const {
    const auto rows = rune_passive_attr_masters();
    // Runs before the null test, so a wrong key is reported even for a rune without a code list.
    int total = StatusVO{}.Get(key);  // 0, and an unknown stat name fails
    if (!rows) return total;
    // A passive row without a statusVO adds nothing.
    for (const auto& row : *rows)
        if (row->statusVO) total = SaturatingInt::Add(total, row->statusVO->Get(key));
    return total;
}

}  // namespace Quillmere::Voranth2::VO
