#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/sound/SEData.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

// The interface sounds almost every screen makes, authored once with the scene and
// played through one method each on the effect channel.
class SESoundAssets : public Platform::Component {
public:
    // The set, from the moment it is created; null once it is destroyed.
    static SESoundAssets* Instance();
    static void ResetInstance();

    SESoundAssets() = default;
    ~SESoundAssets() override;
    SESoundAssets(const SESoundAssets&) = delete;
    SESoundAssets& operator=(const SESoundAssets&) = delete;

    // Scene authoring: puts `data` into the field named `fieldName`; false for an unknown name.
    bool Assign(std::string_view fieldName, std::shared_ptr<SEData> data);
    static constexpr std::array<std::string_view, 43> fieldNames = {
        "se_decide",
        "se_cancel",
        "se_page",
        "se_tap",
        "se_titletap",
        "se_chara_mine",
        "se_chara_harvest",
        "se_chara_fishing",
        "se_chara_fell",
        "se_chara_open",
        "se_chara_rest",
        "se_loginbonus",
        "se_reward",
        "se_newmap",
        "se_rankup",
        "se_notice",
        "se_questcomplete",
        "se_storycomplete",
        "se_product",
        "se_battle_result_lose",
        "se_battle_result_win",
        "se_battle_ogipoint",
        "se_battle_ogipointmax",
        "se_battle_ogi",
        "se_battle_ogiff_01",
        "se_battle_ogiff_02",
        "se_encount",
        "se_battlein",
        "se_bossappear",
        "se_summon_01",
        "se_summon_02",
        "se_summon_appear_01",
        "se_summon_appear_02",
        "se_summon_appear_new",
        "se_summon_appear_point",
        "se_summon_appear_result",
        "se_nyukon",
        "se_levelup",
        "se_statusup",
        "se_mitama",
        "se_hono",
        "se_equipon",
        "se_equipoff",
    };

    void PlaySEDecide();
    void PlaySECancel();
    void PlaySEPage();
    void PlaySETap();
    void PlaySETitleTap();
    void PlaySELoginBonus();
    void PlaySEReward();
    void PlaySENewMap();
    void PlaySERankup();
    void PlaySECharaMine();
    void PlaySECharaHarvest();
    void PlaySECharaFishing();
    void PlaySECharaFell();
    void PlaySECharaOpen();
    void PlaySECharaRest();
    void PlaySEQuestComplete();
    void PlaySEStoryComplete();
    void PlaySENotice();
    void PlaySEProduct();
    void PlaySEResultLose();
    void PlaySEResultWin();
    void PlaySEOgipoint();
    void PlaySEOgipointMax();
    void PlaySEOgi();
    void PlaySEOgiFF01();
    void PlaySEOgiFF02();
    void PlaySEEncount();
    void PlaySEBattleIn();
    void PlaySEBossAppear();
    void PlaySESummon01();
    void PlaySESummon02();
    void PlaySESummonAppear01();
    void PlaySESummonAppear02();
    void PlaySESummonAppearNew();
    void PlaySESummonAppearPoint();
    void PlaySESummonResult();
    void PlaySENyukon();
    void PlaySELevelUp();
    void PlaySEStatusUp();
    void PlaySEMitama();
    void PlaySEHono();
    void PlaySEEquipOn();
    void PlaySEEquipOff();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SEData> se_decide;
    std::shared_ptr<SEData> se_cancel;
    std::shared_ptr<SEData> se_page;
    std::shared_ptr<SEData> se_tap;
    std::shared_ptr<SEData> se_titletap;
    std::shared_ptr<SEData> se_chara_mine;
    std::shared_ptr<SEData> se_chara_harvest;
    std::shared_ptr<SEData> se_chara_fishing;
    std::shared_ptr<SEData> se_chara_fell;
    std::shared_ptr<SEData> se_chara_open;
    std::shared_ptr<SEData> se_chara_rest;
    std::shared_ptr<SEData> se_loginbonus;
    std::shared_ptr<SEData> se_reward;
    std::shared_ptr<SEData> se_newmap;
    std::shared_ptr<SEData> se_rankup;
    std::shared_ptr<SEData> se_notice;
    std::shared_ptr<SEData> se_questcomplete;
    std::shared_ptr<SEData> se_storycomplete;
    std::shared_ptr<SEData> se_product;
    std::shared_ptr<SEData> se_battle_result_lose;
    std::shared_ptr<SEData> se_battle_result_win;
    std::shared_ptr<SEData> se_battle_ogipoint;
    std::shared_ptr<SEData> se_battle_ogipointmax;
    std::shared_ptr<SEData> se_battle_ogi;
    std::shared_ptr<SEData> se_battle_ogiff_01;
    std::shared_ptr<SEData> se_battle_ogiff_02;
    std::shared_ptr<SEData> se_encount;
    std::shared_ptr<SEData> se_battlein;
    std::shared_ptr<SEData> se_bossappear;
    std::shared_ptr<SEData> se_summon_01;
    std::shared_ptr<SEData> se_summon_02;
    std::shared_ptr<SEData> se_summon_appear_01;
    std::shared_ptr<SEData> se_summon_appear_02;
    std::shared_ptr<SEData> se_summon_appear_new;
    std::shared_ptr<SEData> se_summon_appear_point;
    std::shared_ptr<SEData> se_summon_appear_result;
    std::shared_ptr<SEData> se_nyukon;
    std::shared_ptr<SEData> se_levelup;
    std::shared_ptr<SEData> se_statusup;
    std::shared_ptr<SEData> se_mitama;
    std::shared_ptr<SEData> se_hono;
    std::shared_ptr<SEData> se_equipon;
    std::shared_ptr<SEData> se_equipoff;
};

}  // namespace Quillmere::Core::Sound
