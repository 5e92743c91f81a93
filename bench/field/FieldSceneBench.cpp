// The real field scene in Ready on the fixture town against the stand-in server, with 50
// other players from the field socket's "sync" rows walking about (their avatars, name
// plates and shadows), the field input and the camera. The field admits as many of them
// as its cap on avatars allows (the own one and the nearest others). Each run starts with a "sync" that
// sends every player somewhere new; the frames of the run are timed while they walk there.
// Prints the median time of a frame over the runs and its share of a 16.7 ms frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "field/FieldFixture.h"

using namespace FieldTest;

namespace {

constexpr int kPlayers = 50;
constexpr int kRuns = 7;
constexpr int kFramesPerRun = 90;
constexpr double kBudgetMs = 16.7;
constexpr int kFirstId = 100;

class FieldSceneBench : public FieldFixture {
protected:
    // Where player `i` heads in round `round`: round a circle of the town, a quarter turn
    // on each round, so every player walks several metres each time.
    static boost::json::object Walking(int i, int round) {
        const double angle = 2.0 * 3.14159265358979 * (i + round * kPlayers / 4.0) / kPlayers;
        const double radius = 6.0 + (i % 5) * 2.5;
        return Row(kFirstId + i, radius * std::cos(angle), radius * std::sin(angle));
    }
    boost::json::array Rows(int round) {
        boost::json::array rows{Row(7, 0, 0)};
        for (int i = 0; i < kPlayers; ++i) rows.push_back(Walking(i, round));
        return rows;
    }
    static int Admitted() { return std::min<int>(kPlayers, static_cast<int>(FieldPlayers::MaxPlayerNum) - 1); }
    // Every admitted avatar stands in Ready with its model and agent.
    static bool AllReady() {
        int ready = 0;
        for (const auto& p : FieldPlayers::List())
            if (p && !p->IsMyPlayer() && p->fieldActor && p->fieldActor->agent && p->IsReady()) ++ready;
        return ready == Admitted();
    }
    // The positions of a round have reached every admitted avatar.
    static bool Heading(int round) {
        for (int i = 0; i < kPlayers; ++i) {
            auto p = FieldPlayers::FindById(kFirstId + i);
            if (!p) continue;
            const auto& row = Walking(i, round);
            if (std::abs(p->pos.x - row.at("pos_x").to_number<double>()) > 1e-3 ||
                std::abs(p->pos.z - row.at("pos_z").to_number<double>()) > 1e-3)
                return false;
        }
        return true;
    }
};

TEST_F(FieldSceneBench, FiftyPlayersWalkingInReady) {
    auto field = ReadyField(State::TownStart, 0, Rows(0));
    ASSERT_TRUE(PumpUntil(AllReady, std::chrono::seconds(30))) << FieldPlayers::List().size() << " avatars";
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60.0);
    loop.Step(60);

    std::vector<double> runs;
    int walking = 0;
    for (int round = 1; round <= kRuns + 1; ++round) {
        FieldEvent("sync", {{"players", Rows(round)}});
        ASSERT_TRUE(PumpUntil([&] { return Heading(round); }, std::chrono::seconds(10))) << "round " << round;
        const auto start = std::chrono::steady_clock::now();
        loop.Step(kFramesPerRun);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        walking = 0;
        for (const auto& p : FieldPlayers::List())
            if (p && !p->IsMyPlayer() && p->fieldActor && p->fieldActor->IsMoved) ++walking;
        if (round > 1) runs.push_back(took.count() / kFramesPerRun);  // the first round warms up
    }
    ASSERT_TRUE(FieldSceneController::IsReady());
    std::sort(runs.begin(), runs.end());
    const double frame = runs[runs.size() / 2];
    std::printf("players: %d other rows, %d avatars besides the own one (%d still walking at the end of the last run), "
                "%d runs of %d frames\n",
                kPlayers, static_cast<int>(FieldPlayers::List().size()) - 1, walking, kRuns, kFramesPerRun);
    std::printf("field scene, %d players: %.3f ms per frame (%.2f %% of %.1f ms)\n", kPlayers, frame,
                100.0 * frame / kBudgetMs, kBudgetMs);
}

}  // namespace
