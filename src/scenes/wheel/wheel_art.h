#pragma once

#include "meta/wheel/wheel_pieces.h"
#include "scenes/kit/basics.h"

namespace glimmora {

struct WheelArt {
    /// The whole of it, 680 units across.
    SceneObject& root;
    /// What turns.
    SceneObject& pieces;
};

/// A wheel without its pieces: a rim whose bulbs run while it turns, the pins, the hub and the flap.
WheelArt AddWheelArt(SceneObject& parent, Vec2 position, Color rimColor, const Sprite& hubIcon);
PieceWheelObject& AddWheelPiece(SceneObject& parent);
WheelLook StandardWheelLook();

}  // namespace glimmora
