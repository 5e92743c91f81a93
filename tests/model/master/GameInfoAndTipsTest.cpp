/*
 * Checks two master-data value objects built from inline JSON: the game info's numbers and tribe
 * labels, and the asset address a tip gives for its image. The address depends on the test
 * catalogue, which lists only tips_pc_1010.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "BuildSettings.h"
#include "core/assets/AssetTestCatalog.h"
#include "model/master/GameInfoVO.h"
#include "model/master/TipsMasterVO.h"

using namespace Quillmere::Voranth2::VO;

TEST(GameInfo, MissingKeysLeaveZeroAndTribesHaveLabels) {
    auto info = GameInfoVO::Create(boost::json::parse(R"({"recover_ap_sec": 180})"));
    EXPECT_EQ(info->max_ap, 0);
    EXPECT_EQ(info->recover_ap_sec, 180);
    EXPECT_EQ(GameInfoVO::TRIBE_KIND_LABEL().at(GameInfoVO::TRIBE_KIND_ONI), "鬼");
    EXPECT_EQ(GameInfoVO::TRIBE_KIND_LABEL().size(), 8u);
    // begin() pins the label that iteration yields first, besides the count and the lookup by
    // kind.
    EXPECT_EQ(GameInfoVO::TRIBE_KIND_LABEL().begin()->second, "付喪神");
}

TEST(Tips, ImageAddressFallsBackToTheDefaultTipsImage) {
    const std::string folder = std::string(BuildSettings::kAssetRootPath) + "/Textures/tips/";
    VoranthTest::AssetTestCatalog catalog({folder + "tips_pc_1010"});
    struct Case {
        const char* image_name;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{{"", ""},
                                           {"tips_pc_1010", folder + "tips_pc_1010"},
                                           {"tips_missing", folder + "default"}}) {
        auto tip = TipsMasterVO::Create(boost::json::parse(std::string(R"({"kind": 1, "image_name": ")") + c.image_name + "\"}"));
        EXPECT_EQ(tip->ImageAssetAddress(), c.expected) << c.image_name;
    }
    // Kind 2 has to stay apart from both Default and Unit instead of falling back to one of them.
    auto odd = TipsMasterVO::Create(boost::json::parse(R"({"kind": 2})"));
    EXPECT_NE(odd->kind, TipsMasterVO::TipsKind::Default);
    EXPECT_NE(odd->kind, TipsMasterVO::TipsKind::Unit);
}
