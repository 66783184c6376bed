/*
 * Draws a prize by weight and fills the objects that show the pieces. `SetValues` picks a
 * background, then `ShowReward` sets the amount and icon. Indices are checked by `at`, so a
 * background or colour list in use that is too short throws.
 */
#include "meta/wheel/wheel_pieces.h"

#include "engine/base/random.h"

namespace glimmora {

int DrawWeightedPiece(const WheelPieces& pieces) {
    const auto weight = [](const PieceFeatures& piece) { return std::max(piece.rewardChance, 0.0f); };
    float total = 0;
    for (const PieceFeatures& piece : pieces) total += weight(piece);
    if (total <= 0) return 0;

    const float draw = Random::Real(0, total);
    float sum = 0;
    int index = 0;
    for (const PieceFeatures& piece : pieces) {
        sum += weight(piece);
        // With weights 1, 0 and 3, a draw of 1 passes the sums 1 and 1 and stops at 4, giving
        // index 2. The strict comparison keeps a piece of weight 0 from being drawn here.
        if (sum > draw) return index;
        ++index;
    }
    // Reached only if the draw is not below the full sum.
    return kWheelPieces - 1;
}

void APieceObject::ShowReward(PieceFeatures& piece, const std::vector<CategoryIcons>& icons) {
    rewardAmount->text = std::to_string(piece.rewardAmount);
    for (const CategoryIcons& icon : icons) {
        if (icon.category == piece.rewardCategory) rewardIcon->sprite = piece.rewardIcon = icon.rewardIcon;
    }
}

void PieceWheelObject::SetValues(int pieceNo, WheelPieces& pieces, const WheelLook& look) {
    const auto index = static_cast<std::size_t>(pieceNo);
    backgroundImage->sprite = look.Backgrounds.at(look.CustomBackgrounds ? 0 : index);
    if (look.CustomBackgrounds) backgroundImage->color = look.CustomBackgroundColors.at(index);
    ShowReward(pieces.at(index), look.categoryIcons);
}

void PieceObject::SetValues(int pieceNo, WheelTemplate& wheel) {
    const auto index = static_cast<std::size_t>(pieceNo);
    WheelTemplate::Piece& piece = wheel.PiecesOfWheel.at(index);
    // White leaves the sprite's own colours as they are.
    backgroundImage->color = wheel.useCustomBackgrounds ? kWhite : piece.backgroundColor;
    backgroundImage->sprite =
        wheel.useCustomBackgrounds ? wheel.CustomBackgrounds.at(index) : piece.backgroundSprite;
    ShowReward(piece, wheel.categoryIcons);
}

}  // namespace glimmora
