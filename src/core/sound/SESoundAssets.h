#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "core/sound/SEData.h"
#include "platform/scene/Component.h"

// Every interface sound: the scene's field name and the method that plays it, in one table.
#define QUILLMERE_SE_SOUND_FIELDS(X) \
    X(se_decide, PlaySEDecide)\
    X(se_cancel, PlaySECancel)\
    X(se_page, PlaySEPage)\
    X(se_tap, PlaySETap)\
    X(se_titletap, PlaySETitleTap)\
    X(se_chara_mine, PlaySECharaMine)\
    X(se_chara_harvest, PlaySECharaHarvest)\
    X(se_chara_fishing, PlaySECharaFishing)\
    X(se_chara_fell, PlaySECharaFell)\
    X(se_chara_open, PlaySECharaOpen)\
    X(se_chara_rest, PlaySECharaRest)\
    X(se_loginbonus, PlaySELoginBonus)\
    X(se_reward, PlaySEReward)\
    X(se_newmap, PlaySENewMap)\
    X(se_rankup, PlaySERankup)\
    X(se_notice, PlaySENotice)\
    X(se_questcomplete, PlaySEQuestComplete)\
    X(se_storycomplete, PlaySEStoryComplete)\
    X(se_product, PlaySEProduct)\
    X(se_battle_result_lose, PlaySEResultLose)\
    X(se_battle_result_win, PlaySEResultWin)\
    X(se_battle_ogipoint, PlaySEOgipoint)\
    X(se_battle_ogipointmax, PlaySEOgipointMax)\
    X(se_battle_ogi, PlaySEOgi)\
    X(se_battle_ogiff_01, PlaySEOgiFF01)\
    X(se_battle_ogiff_02, PlaySEOgiFF02)\
    X(se_encount, PlaySEEncount)\
    X(se_battlein, PlaySEBattleIn)\
    X(se_bossappear, PlaySEBossAppear)\
    X(se_summon_01, PlaySESummon01)\
    X(se_summon_02, PlaySESummon02)\
    X(se_summon_appear_01, PlaySESummonAppear01)\
    X(se_summon_appear_02, PlaySESummonAppear02)\
    X(se_summon_appear_new, PlaySESummonAppearNew)\
    X(se_summon_appear_point, PlaySESummonAppearPoint)\
    X(se_summon_appear_result, PlaySESummonResult)\
    X(se_nyukon, PlaySENyukon)\
    X(se_levelup, PlaySELevelUp)\
    X(se_statusup, PlaySEStatusUp)\
    X(se_mitama, PlaySEMitama)\
    X(se_hono, PlaySEHono)\
    X(se_equipon, PlaySEEquipOn)\
    X(se_equipoff, PlaySEEquipOff)

namespace Quillmere::Core::Sound {

class SEContainer;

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

    // One row of the table: the field's name, the field, and the method that plays it.
    struct Field {
        std::string_view name;
        std::shared_ptr<SEData> SESoundAssets::*data;
        void (SESoundAssets::*play)();
    };
#define QUILLMERE_SE_SOUND_COUNT(field, play) +1
    static constexpr size_t kFieldCount = 0 QUILLMERE_SE_SOUND_FIELDS(QUILLMERE_SE_SOUND_COUNT);
#undef QUILLMERE_SE_SOUND_COUNT
    static const std::array<Field, kFieldCount>& Fields();

    // Scene authoring: puts `data` into the field named `fieldName`; false for an unknown name.
    bool Assign(std::string_view fieldName, std::shared_ptr<SEData> data);
    // Fills every field from the element of `container` whose clip is named after it;
    // answers the fields no element names (they keep what they held).
    std::vector<std::string> Fill(const SEContainer& container);
    // The field named `fieldName`; null when it is empty or unknown.
    std::shared_ptr<SEData> Get(std::string_view fieldName) const;

    // The packaged set of system effects, a container named after the fields' clips; it is
    // also the sound manager's container of named system sounds.
    static constexpr const char* SystemSetName = "SystemSE";
    // Loads the packaged set (once the asset system reads its catalogue), fills the fields
    // from it and hands it to the sound manager; warns when it does not load or lacks a field.
    void LoadSystemSet();
    // The same from the packaged file itself (PackagedSounds), at once and without the
    // catalogue, so the first screens already make their sounds; a later LoadSystemSet then
    // does nothing. False (warned) when the file does not give the set.
    bool ReadPackagedSystemSet();

#define QUILLMERE_SE_SOUND_PLAY(field, play) void play() { PlayField(#field, field); }
    QUILLMERE_SE_SOUND_FIELDS(QUILLMERE_SE_SOUND_PLAY)
#undef QUILLMERE_SE_SOUND_PLAY

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void PlayField(std::string_view fieldName, const std::shared_ptr<SEData>& data);

    // Holds the packaged set for the life of the component.
    std::unique_ptr<AssetLoader> _loader;
    std::shared_ptr<SEContainer> _packagedSet;
    void TakeSet(const std::shared_ptr<SEContainer>& container);
    bool _systemSetRequested = false;

#define QUILLMERE_SE_SOUND_MEMBER(field, play) std::shared_ptr<SEData> field;
    QUILLMERE_SE_SOUND_FIELDS(QUILLMERE_SE_SOUND_MEMBER)
#undef QUILLMERE_SE_SOUND_MEMBER
};

}  // namespace Quillmere::Core::Sound
