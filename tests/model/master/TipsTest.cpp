/*
 * Checks which loading tip, text or image, is picked from the tip rows and what is shown when no
 * row fits. The fixture swaps the shared random generator for one with a fixed answer and rebuilds
 * the master data with the rows of each test, so a random pick becomes a known row.
 */
#include "model/master/Tips.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/assets/AssetTestCatalog.h"
#include "core/util/RandomGenerator.h"
#include "model/master/MasterTestData.h"

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::RandomGenerator;
namespace json = boost::json;

namespace {

// Answers the last index of every range, so a test knows which row a pick takes.
class LastPick : public RandomGenerator {
public:
    // Range(0, 3) gives 2; an empty range gives min, so the answer never falls below the range.
    int64_t Range(int64_t min, int64_t maxExclusive) override { return maxExclusive > min ? maxExclusive - 1 : min; }
    float Value() override { return 1.0f; }
};

class LoadingTips : public VoranthTest::MasterTest {
protected:
    void SetUp() override {
        MasterTest::SetUp();
        // The generator is installed for the whole program, so TearDown has to reset it or later
        // tests would pick with it too.
        RandomGenerator::Install(std::make_shared<LastPick>());
    }
    void TearDown() override {
        RandomGenerator::Reset();
        MasterTest::TearDown();
    }
    void LoadTips(json::array tips) {
        auto sample = VoranthTest::SampleMasters();
        sample["tips_masters"] = std::move(tips);
        MasterVO::Instance()->BuildMasters(sample);
    }
    const std::string folder = std::string(BuildSettings::kAssetRootPath) + "/Textures/tips/";
};

}  // namespace

TEST_F(LoadingTips, WithoutTipRowsTheFallbackTextAndNoImage) {
    Tips tips;
    EXPECT_EQ(tips.GetLoadingTextTip()->content, "心躍るような楽しそうな説明/画像。");  // nothing loaded yet
    EXPECT_EQ(tips.GetNextLoadingImage(), "");
    LoadTips({});
    EXPECT_EQ(tips.GetLoadingTextTip()->content, "心躍るような楽しそうな説明/画像。");
    EXPECT_EQ(tips.GetImageTip(folder + "default"), nullptr);
}

// The last candidate wins, which shows who the candidates are: text tip 3 means row 4, with its
// image, was not among them, and the image of row 2 means the same for the images.
TEST_F(LoadingTips, TextTipsHaveNoImageAndImagesComeFromUnitTips) {
    VoranthTest::AssetTestCatalog catalog({folder + "tips_pc_1010"});
    LoadTips({
        {{"id", 1}, {"kind", 0}, {"content", "文字だけ"}, {"image_name", ""}},
        {{"id", 2}, {"kind", 1}, {"content", "灯火"}, {"image_name", "tips_pc_1010"}},
        {{"id", 3}, {"kind", 2}, {"content", "種別2の文字"}, {"image_name", ""}},
        {{"id", 4}, {"kind", 2}, {"content", "種別2の画像"}, {"image_name", "tips_other"}},
    });
    Tips tips;
    EXPECT_EQ(tips.GetLoadingTextTip()->id, 3);  // kind 2 counts as text when it has no image
    EXPECT_EQ(tips.GetNextLoadingImage(), folder + "tips_pc_1010");  // only kind Unit gives images
    EXPECT_EQ(tips.GetImageTip(folder + "tips_pc_1010")->id, 2);
    EXPECT_EQ(tips.GetImageTip(folder + "default")->id, 4);  // a missing image shows the default
    // An address that belongs to no row gives null; the default address finds row 4 because
    // tips_other is not in the catalog.
    EXPECT_EQ(tips.GetImageTip(folder + "nothing"), nullptr);
}
