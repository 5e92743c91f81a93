#include "core/sound/SESoundAssets.h"

#include "core/sound/SoundManager.h"

namespace Quillmere::Core::Sound {

namespace {
SESoundAssets*& Live() {
    static SESoundAssets* live = nullptr;
    return live;
}

void PlayField(const std::shared_ptr<SEData>& data) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySE(data);
}
}  // namespace

SESoundAssets* SESoundAssets::Instance() { return Live(); }

void SESoundAssets::ResetInstance() { Live() = nullptr; }

void SESoundAssets::Awake() { Live() = this; }

void SESoundAssets::OnDestroy() {
    if (Live() == this) Live() = nullptr;
}

// Kept for the life of the set, but never left pointing at a destroyed one.
SESoundAssets::~SESoundAssets() {
    if (Live() == this) Live() = nullptr;
}

bool SESoundAssets::Assign(std::string_view fieldName, std::shared_ptr<SEData> data) {
    if (fieldName == "se_decide") {
        se_decide = std::move(data);
        return true;
    }
    if (fieldName == "se_cancel") {
        se_cancel = std::move(data);
        return true;
    }
    if (fieldName == "se_page") {
        se_page = std::move(data);
        return true;
    }
    if (fieldName == "se_tap") {
        se_tap = std::move(data);
        return true;
    }
    if (fieldName == "se_titletap") {
        se_titletap = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_mine") {
        se_chara_mine = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_harvest") {
        se_chara_harvest = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_fishing") {
        se_chara_fishing = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_fell") {
        se_chara_fell = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_open") {
        se_chara_open = std::move(data);
        return true;
    }
    if (fieldName == "se_chara_rest") {
        se_chara_rest = std::move(data);
        return true;
    }
    if (fieldName == "se_loginbonus") {
        se_loginbonus = std::move(data);
        return true;
    }
    if (fieldName == "se_reward") {
        se_reward = std::move(data);
        return true;
    }
    if (fieldName == "se_newmap") {
        se_newmap = std::move(data);
        return true;
    }
    if (fieldName == "se_rankup") {
        se_rankup = std::move(data);
        return true;
    }
    if (fieldName == "se_notice") {
        se_notice = std::move(data);
        return true;
    }
    if (fieldName == "se_questcomplete") {
        se_questcomplete = std::move(data);
        return true;
    }
    if (fieldName == "se_storycomplete") {
        se_storycomplete = std::move(data);
        return true;
    }
    if (fieldName == "se_product") {
        se_product = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_result_lose") {
        se_battle_result_lose = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_result_win") {
        se_battle_result_win = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_ogipoint") {
        se_battle_ogipoint = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_ogipointmax") {
        se_battle_ogipointmax = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_ogi") {
        se_battle_ogi = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_ogiff_01") {
        se_battle_ogiff_01 = std::move(data);
        return true;
    }
    if (fieldName == "se_battle_ogiff_02") {
        se_battle_ogiff_02 = std::move(data);
        return true;
    }
    if (fieldName == "se_encount") {
        se_encount = std::move(data);
        return true;
    }
    if (fieldName == "se_battlein") {
        se_battlein = std::move(data);
        return true;
    }
    if (fieldName == "se_bossappear") {
        se_bossappear = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_01") {
        se_summon_01 = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_02") {
        se_summon_02 = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_appear_01") {
        se_summon_appear_01 = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_appear_02") {
        se_summon_appear_02 = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_appear_new") {
        se_summon_appear_new = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_appear_point") {
        se_summon_appear_point = std::move(data);
        return true;
    }
    if (fieldName == "se_summon_appear_result") {
        se_summon_appear_result = std::move(data);
        return true;
    }
    if (fieldName == "se_nyukon") {
        se_nyukon = std::move(data);
        return true;
    }
    if (fieldName == "se_levelup") {
        se_levelup = std::move(data);
        return true;
    }
    if (fieldName == "se_statusup") {
        se_statusup = std::move(data);
        return true;
    }
    if (fieldName == "se_mitama") {
        se_mitama = std::move(data);
        return true;
    }
    if (fieldName == "se_hono") {
        se_hono = std::move(data);
        return true;
    }
    if (fieldName == "se_equipon") {
        se_equipon = std::move(data);
        return true;
    }
    if (fieldName == "se_equipoff") {
        se_equipoff = std::move(data);
        return true;
    }
    return false;
}

void SESoundAssets::PlaySEDecide() { PlayField(se_decide); }
void SESoundAssets::PlaySECancel() { PlayField(se_cancel); }
void SESoundAssets::PlaySEPage() { PlayField(se_page); }
void SESoundAssets::PlaySETap() { PlayField(se_tap); }
void SESoundAssets::PlaySETitleTap() { PlayField(se_titletap); }
void SESoundAssets::PlaySELoginBonus() { PlayField(se_loginbonus); }
void SESoundAssets::PlaySEReward() { PlayField(se_reward); }
void SESoundAssets::PlaySENewMap() { PlayField(se_newmap); }
void SESoundAssets::PlaySERankup() { PlayField(se_rankup); }
void SESoundAssets::PlaySECharaMine() { PlayField(se_chara_mine); }
void SESoundAssets::PlaySECharaHarvest() { PlayField(se_chara_harvest); }
void SESoundAssets::PlaySECharaFishing() { PlayField(se_chara_fishing); }
void SESoundAssets::PlaySECharaFell() { PlayField(se_chara_fell); }
void SESoundAssets::PlaySECharaOpen() { PlayField(se_chara_open); }
void SESoundAssets::PlaySECharaRest() { PlayField(se_chara_rest); }
void SESoundAssets::PlaySEQuestComplete() { PlayField(se_questcomplete); }
void SESoundAssets::PlaySEStoryComplete() { PlayField(se_storycomplete); }
void SESoundAssets::PlaySENotice() { PlayField(se_notice); }
void SESoundAssets::PlaySEProduct() { PlayField(se_product); }
void SESoundAssets::PlaySEResultLose() { PlayField(se_battle_result_lose); }
void SESoundAssets::PlaySEResultWin() { PlayField(se_battle_result_win); }
void SESoundAssets::PlaySEOgipoint() { PlayField(se_battle_ogipoint); }
void SESoundAssets::PlaySEOgipointMax() { PlayField(se_battle_ogipointmax); }
void SESoundAssets::PlaySEOgi() { PlayField(se_battle_ogi); }
void SESoundAssets::PlaySEOgiFF01() { PlayField(se_battle_ogiff_01); }
void SESoundAssets::PlaySEOgiFF02() { PlayField(se_battle_ogiff_02); }
void SESoundAssets::PlaySEEncount() { PlayField(se_encount); }
void SESoundAssets::PlaySEBattleIn() { PlayField(se_battlein); }
void SESoundAssets::PlaySEBossAppear() { PlayField(se_bossappear); }
void SESoundAssets::PlaySESummon01() { PlayField(se_summon_01); }
void SESoundAssets::PlaySESummon02() { PlayField(se_summon_02); }
void SESoundAssets::PlaySESummonAppear01() { PlayField(se_summon_appear_01); }
void SESoundAssets::PlaySESummonAppear02() { PlayField(se_summon_appear_02); }
void SESoundAssets::PlaySESummonAppearNew() { PlayField(se_summon_appear_new); }
void SESoundAssets::PlaySESummonAppearPoint() { PlayField(se_summon_appear_point); }
void SESoundAssets::PlaySESummonResult() { PlayField(se_summon_appear_result); }
void SESoundAssets::PlaySENyukon() { PlayField(se_nyukon); }
void SESoundAssets::PlaySELevelUp() { PlayField(se_levelup); }
void SESoundAssets::PlaySEStatusUp() { PlayField(se_statusup); }
void SESoundAssets::PlaySEMitama() { PlayField(se_mitama); }
void SESoundAssets::PlaySEHono() { PlayField(se_hono); }
void SESoundAssets::PlaySEEquipOn() { PlayField(se_equipon); }
void SESoundAssets::PlaySEEquipOff() { PlayField(se_equipoff); }

}  // namespace Quillmere::Core::Sound
