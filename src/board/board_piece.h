#pragma once

#include "engine/animation/curve.h"
#include "engine/base/clock.h"
#include "puzzle/board/a_game_manager.h"

namespace glimmora {

/// The designer's curves that the pieces of a board share, beside the two of `AGameManager`.
struct BoardCurves {
    /// From 0 to 1.
    Curve smoothEnd;
    Curve smoothStartEnd;
    /// These start and end at 0.
    Curve shakeAC;
    Curve zoomInzoomOut;
    Curve bounceAC;
};

/// One concern of a board, with its own state and its own `view` for the scene to wire. It is a member of
/// its board, so its routines and tweens end with the scene.
class BoardPiece : public Tracked {
public:
    struct Context {
        AGameManager& board;
        const BoardCurves& curves;
    };

    explicit BoardPiece(Context context) : _board(context.board), _curves(context.curves) {}
    BoardPiece(const BoardPiece&) = delete;
    BoardPiece& operator=(const BoardPiece&) = delete;

protected:
    ~BoardPiece() = default;

    RoutineHandle Start(Routine routine) { return _board.StartRoutine(std::move(routine)); }

    /// Pops the object in, in 1 / `rate` seconds.
    Routine BloopRect(Ref<SceneObject> object, float rate = 3);
    /// Slides the object up to its place from far below, after a delay during which it is not seen.
    Routine BloopWinRect(Ref<SceneObject> object, float delay, Curve curve);
    /// Scales the object to 1 + `amount` and back, taking 1 / `rate` seconds each way.
    Routine Swell(Ref<SceneObject> object, float amount, float rate);

    AGameManager& _board;
    const BoardCurves& _curves;
};

}  // namespace glimmora
