/*
 * Draws repeatedly from several sets of weights and checks that exactly the expected pieces come
 * up.
 */
#include "meta/wheel/wheel_pieces.h"

#include <set>

#include <gmock/gmock.h>

namespace glimmora {
namespace {

WheelPieces WithWeights(const std::array<float, kWheelPieces>& weights) {
    WheelPieces pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].rewardChance = weights[i];
    return pieces;
}

TEST(WheelPieces, WeightedDrawLandsOnlyOnPiecesThatHaveWeight) {
    // A negative weight counts as none, so 1, -5 and 2 leave pieces 0 and 6. When no weight is
    // positive, the draw falls back to piece 0.
    const std::vector<std::pair<std::array<float, kWheelPieces>, std::set<int>>> cases{
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0}}, {{-2, -1, 0, 0, 0, 0, 0, 0}, {0}},   {{0, 0, 1, 0, 0, 0, 0, 0}, {2}},
        {{0, 0, 0, 0, 0, 0, 0, 3}, {7}}, {{1, -5, 0, 0, 0, 0, 2, 0}, {0, 6}},
    };
    for (const auto& [weights, allowed] : cases) {
        const WheelPieces pieces = WithWeights(weights);
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(DrawWeightedPiece(pieces));
        // The sets must be equal, so each allowed piece has to turn up too; with weights 1 and 2,
        // 200 draws practically cannot miss one.
        EXPECT_EQ(drawn, allowed) << testing::PrintToString(weights);
    }
}

}  // namespace
}  // namespace glimmora
