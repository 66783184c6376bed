#pragma once

#include "puzzle/board/a_game_manager.h"

namespace glimmora {

/// Keeps a board from taking selections for as long as its own object, a dialog, is shown.
class SelectionHold : public Component {
public:
    explicit SelectionHold(AGameManager& board) : _board(board) {}

protected:
    void OnEnable() override { _board->HoldSelection(*this); }
    void OnDisable() override {
        if (_board) _board->ReleaseSelection(*this);
    }

private:
    Ref<AGameManager> _board;
};

}  // namespace glimmora
