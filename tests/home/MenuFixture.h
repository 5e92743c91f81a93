/*
 * Gives menu tests a small fixed world: one player rank, three quests, and two doubles registered
 * in MenuServices in place of raid matching and field navigation. Code under test reaches the
 * doubles through that registry, while the test keeps the same objects in its fixture, sets their
 * replies beforehand and reads the recorded calls afterwards. Since the doubles call back before
 * returning, no frames need to pass for an answer. Tear-down empties the registry, the
 * recruitments and the player state, which are all shared between tests.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "model/social/MatchingVO.h"
#include "home/MenuServices.h"
#include "scenes/ShellFixture.h"

namespace MenuTest {

namespace VO = Quillmere::Voranth2::VO;
namespace Menu = Quillmere::Voranth2::Menu;

// Raid calls answered from a script: loads succeed (or not) and entries give a quest id.
class ScriptedMatching : public Menu::RaidMatching {
public:
    // Counts every request, including those that are set not to succeed.
    int loads = 0;
    // When false, the callback is simply never run; no error is reported to the caller.
    bool loadSucceeds = true;
    // Handed to every entry's callback. The default 0 stands for a reply without a quest to go to.
    int questIdReply = 0;
    std::vector<std::pair<int, int>> entries;  // (recruit type, quest code)

    void Load(std::function<void()> callback) override {
        ++loads;
        if (loadSucceeds && callback) callback();
    }
    void Entry(int recruitType, int questCode, std::function<void(int)> callback) override {
        // Recorded before the callback runs, so anything the callback triggers already finds this
        // entry in the list.
        entries.emplace_back(recruitType, questCode);
        if (callback) callback(questIdReply);
    }
};

// Notes where the menus want to go without leaving the scene.
class RecordingField : public Menu::FieldNavigation {
public:
    // Stands for being inside a field with input to lock. While false, lock and unlock return
    // false and are not counted.
    bool hasInput = false;
    int locks = 0, unlocks = 0, townQuestions = 0;
    std::vector<int> raidFields;

    void GoRaidQuestField(int questId) override { raidFields.push_back(questId); }
    void OpenConfirmGoTownField() override { ++townQuestions; }
    bool LockInput() override {
        if (hasInput) ++locks;
        return hasInput;
    }
    bool UnLockInput() override {
        if (hasInput) ++unlocks;
        return hasInput;
    }
};

// The start-up with a signed-in player of rank 1 (10 AP at most) and scripted neighbours.
class MenuFixture : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto master = std::make_shared<VO::MasterVO>();
        auto rank = std::make_shared<VO::PlayerRankMasterVO>();
        // Must match the rank given to the player below, as the AP limit is looked up by rank.
        rank->rank = 1;
        rank->max_ap = 10;
        master->PlayerRankMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::PlayerRankMasterVO>>>(
            std::vector<std::shared_ptr<VO::PlayerRankMasterVO>>{rank});
        master->GameInfoVO = std::make_shared<VO::GameInfoVO>();
        master->GameInfoVO->recover_ap_sec = 300;
        auto quests = std::make_shared<std::unordered_map<int, std::shared_ptr<VO::QuestMasterVO>>>();
        // The titles follow the codes, so a row for code 500 is expected to read "Quest 500".
        for (int code : {500, 501, 502}) {
            auto quest = std::make_shared<VO::QuestMasterVO>();
            quest->code = code;
            quest->title = "Quest " + std::to_string(code);
            (*quests)[code] = quest;
        }
        master->questMasterDic = quests;
        VO::MasterVO::SetInstance(master);
        player()->rank = 1;
        matching = std::make_shared<ScriptedMatching>();
        field = std::make_shared<RecordingField>();
        // Registered after the base set-up, and shared with the fixture, so changing a reply in
        // the middle of a test takes effect on the next call.
        Menu::MenuServices::Instance().raidMatching = matching;
        Menu::MenuServices::Instance().field = field;
    }
    void TearDown() override {
        // The doubles leave the registry first, before the data they were used with and the scene
        // itself are taken down.
        Menu::MenuServices::Reset();
        VO::MatchingVOs::Clear();
        VO::ResetPlayerState();
        ShellFixture::TearDown();
    }
    static const std::shared_ptr<VO::MyPlayerVO>& player() { return VO::PlayerState::MyPlayer(); }

    // An open recruitment of the quest; its group counts it.
    static std::shared_ptr<VO::MatchingVO> Recruit(int id, int questCode, VO::MatchingVO::RECRUIT_TYPE type) {
        auto vo = std::make_shared<VO::MatchingVO>();
        vo->id = id;
        vo->quest_code = questCode;
        vo->recruit_type = type;
        // Goes into the shared list that open windows read, so a recruitment added in the middle
        // of a test shows up at their next update.
        VO::MatchingVOs::Add(vo);
        return vo;
    }

    std::shared_ptr<ScriptedMatching> matching;
    std::shared_ptr<RecordingField> field;
};

}  // namespace MenuTest
