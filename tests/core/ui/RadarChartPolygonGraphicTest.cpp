/*
 * Checks the mesh of a radar chart whose corners lie on spokes around a centre, each as far out as
 * its value says. The fixture gives the chart a 200 by 100 rectangle, so the two axes scale
 * differently and a mix-up between them would show. Tests set the chart's public fields directly,
 * and each BuildMesh call uses what they hold at that moment.
 */
#include "core/ui/RadarChartPolygonGraphic.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;

namespace {

class RadarChartTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        auto canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto o = Platform::SceneObject::Create("Chart", canvas);
        rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {200.0f, 100.0f};
        chart = o->AddComponent<RadarChartPolygonGraphic>();
    }
    // Vertex 0 is the centre of the fan, so the corners start at index 1.
    std::vector<glm::vec2> Corners() {
        std::vector<glm::vec2> corners;
        auto mesh = chart->BuildMesh();
        for (size_t i = 1; i < mesh.vertices().size(); ++i)
            corners.emplace_back(mesh.vertices()[i].position.x, mesh.vertices()[i].position.y);
        return corners;
    }
    std::shared_ptr<Platform::RectTransform> rect;
    std::shared_ptr<RadarChartPolygonGraphic> chart;
};

void ExpectNear(const std::vector<glm::vec2>& actual, const std::vector<glm::vec2>& expected, const char* name) {
    // ASSERT leaves only this helper, but that is enough to keep the loop from reading past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << name << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << name << " corner " << i;
    }
}

TEST_F(RadarChartTest, CornersFollowTheValuesClockwiseFromTheTop) {
    struct Case {
        const char* name;
        int spokes;
        std::vector<float> volumes;
        std::vector<glm::vec2> corners;
    };
    // This is the sine of 60 degrees. The lower corners of the triangle lie 120 degrees from the
    // top: x is 100 * s to either side and y is 50 * -0.5 = -25.
    const float s = std::sqrt(3.0f) / 2.0f;
    // Values are capped above but not below: 2 counts as 1, while -1 on the right-hand spoke gives
    // x = -100 on the opposite side. Spokes without a value count as 0 and stay at the centre.
    const std::vector<Case> cases = {
        {"all zero", 4, {0, 0, 0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        // Half the width across, half the height up: an elliptical frame.
        {"full square", 4, {1, 1, 1, 1}, {{0, 50}, {100, 0}, {0, -50}, {-100, 0}}},
        {"capped and negative", 4, {2, -1, 0.5f, 1}, {{0, 50}, {-100, 0}, {0, -25}, {-100, 0}}},
        {"missing values", 4, {1}, {{0, 50}, {0, 0}, {0, 0}, {0, 0}}},
        {"triangle", 3, {1, 1, 1}, {{0, 50}, {100 * s, -25}, {-100 * s, -25}}},
    };
    for (const auto& c : cases) {
        chart->VerticesCount = c.spokes;
        chart->Volumes = c.volumes;
        ExpectNear(Corners(), c.corners, c.name);
    }
    auto mesh = chart->BuildMesh();
    // The mesh still has the three spokes of the last case. Each triangle joins the centre to two
    // neighbouring corners, and the last one closes the ring by returning to corner 1.
    EXPECT_EQ(mesh.triangles(), (std::vector<std::array<int, 3>>{{0, 1, 2}, {0, 2, 3}, {0, 3, 1}}));
    EXPECT_EQ(mesh.vertices()[0].position, glm::vec3(0.0f));
}

TEST_F(RadarChartTest, SetVolumeGrowsTheValuesAndRedraws) {
    chart->Volumes = {0.1f, 0.2f};
    chart->SetVolume(2, 0.7f);
    EXPECT_EQ(chart->Volumes, (std::vector<float>{0.1f, 0.2f, 0.7f}));
    // Writing index 5 to a list of three fills the gap at 3 and 4 with zeros.
    chart->SetVolume(5, 0.4f);
    EXPECT_EQ(chart->Volumes, (std::vector<float>{0.1f, 0.2f, 0.7f, 0.0f, 0.0f, 0.4f}));
    EXPECT_TRUE(chart->object()->activeSelf());
    chart->MaxVolume = 0.5f;
    // The limit applies on reading: the 0.7 set earlier comes back as 0.5. An index beyond the
    // list reads as 0 instead of failing.
    EXPECT_EQ(chart->GetVolume(2), 0.5f);
    EXPECT_EQ(chart->GetVolume(9), 0.0f);
}

}  // namespace
