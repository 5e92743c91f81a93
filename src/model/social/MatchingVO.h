#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/master/QuestMasterRows.h"
#include "model/player/Registry.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"

namespace Quillmere::Voranth2::VO {

// One open raid recruitment.
struct MatchingVO {
    enum class RECRUIT_TYPE : int { all = 1, guild = 2 };

    int id = 0;
    int owner_id = 0;
    int field_id = 0;
    int quest_code = 0;
    RECRUIT_TYPE recruit_type{};
    int required_player_rank = 0;
    int guild_id = 0;
    bool recruit_flg = false;
    int remain_sec = 0;
    int join_player_num = 0;
    int max_player_num = 0;

    // Null for a JSON null; otherwise `vo` (a new one when null) mapped, read whole before
    // it changes; "recruit_type" is required.
    static std::shared_ptr<MatchingVO> CreateOrUpdate(const boost::json::value& json, std::shared_ptr<MatchingVO> vo);
};

BOOST_DESCRIBE_STRUCT(MatchingVO, (),
                      (id, owner_id, field_id, quest_code, recruit_type, required_player_rank, guild_id, recruit_flg,
                       remain_sec, join_player_num, max_player_num))

// How many open recruitments there are of one quest and type.
struct MatchingListItemVO {
    int quest_code = 0;
    MatchingVO::RECRUIT_TYPE recruit_type{};
    std::shared_ptr<Platform::ReactiveProperty<int>> num = std::make_shared<Platform::ReactiveProperty<int>>(0);

    static std::shared_ptr<MatchingListItemVO> Create(const MatchingVO& matchingVO);

    // Kept once found (a missing row is looked up again).
    std::shared_ptr<QuestMasterVO> master() const;
    // Empty without a quest row.
    std::string title() const;

private:
    mutable std::shared_ptr<QuestMasterVO> _master;
};

// The grouped view of MatchingVOs, one entry per quest and type.
class MatchingListItemVOs {
public:
    static Platform::ReactiveCollection<std::shared_ptr<MatchingListItemVO>>& List();
    static void Inc(const MatchingVO& matchingVO);
    static void Dec(const MatchingVO& matchingVO);
    static std::shared_ptr<MatchingListItemVO> FindByMatchingVO(const MatchingVO& matchingVO);
    static void Clear();
};

// The open recruitments the client knows of. Add and Remove keep the grouped view's counts
// in step; an error of a view subscriber is logged, never passed on.
class MatchingVOs : public Registry<MatchingVOs, MatchingVO> {
public:
    static void Add(RowPtr matchingVO);
    static void Remove(const RowPtr& matchingVO);
    // Empties both the list and the grouped view.
    static void Clear();
};

}  // namespace Quillmere::Voranth2::VO
