#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

enum class RewardEnum { None, Money, Hint, Reveal, Simplify };

/// What one piece of a wheel pays.
struct PieceFeatures {
    RewardEnum rewardCategory = RewardEnum::None;
    int rewardAmount = 0;
    /// A weight; a negative one counts as 0.
    float rewardChance = 0;
    /// Taken from the category's icon when the wheel is built.
    Sprite rewardIcon;
};

struct CategoryIcons {
    RewardEnum category = RewardEnum::None;
    Sprite rewardIcon;
};

inline constexpr int kWheelPieces = 8;
/// Piece k stands k times this many degrees anticlockwise from the pointer of a wheel at rest.
inline constexpr float kPieceAngle = 360.0f / kWheelPieces;
using WheelPieces = std::array<PieceFeatures, kWheelPieces>;

/// A piece drawn by weight; the first one when none has any.
int DrawWeightedPiece(const WheelPieces& pieces);

/// Base of what shows one piece of a wheel.
class APieceObject : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Image> rewardIcon;
    Ref<Label> rewardAmount;

protected:
    APieceObject() = default;

    /// Also gives `piece` its icon, the last of `icons` that has its category.
    void ShowReward(PieceFeatures& piece, const std::vector<CategoryIcons>& icons);
};

/// How the pieces of the wheel screen look.
struct WheelLook {
    /// Every piece has the first background in its own colour; otherwise each has its own background.
    bool CustomBackgrounds = false;
    std::vector<Sprite> Backgrounds;
    std::vector<Color> CustomBackgroundColors;
    std::vector<CategoryIcons> categoryIcons;
};

/// A piece of the wheel screen.
class PieceWheelObject : public APieceObject {
public:
    void SetValues(int pieceNo, WheelPieces& pieces, const WheelLook& look);
};

/// The designers' template for further wheels, in which each piece brings its own background.
struct WheelTemplate {
    struct Piece : PieceFeatures {
        Color backgroundColor;
        Sprite backgroundSprite;
    };

    std::vector<Piece> PiecesOfWheel;
    /// Shows `CustomBackgrounds`, untinted, in place of the pieces' own.
    bool useCustomBackgrounds = false;
    std::vector<Sprite> CustomBackgrounds;
    std::vector<CategoryIcons> categoryIcons;
};

/// A piece of that template.
class PieceObject : public APieceObject {
public:
    void SetValues(int pieceNo, WheelTemplate& wheel);
};

}  // namespace glimmora
