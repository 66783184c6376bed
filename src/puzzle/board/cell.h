#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace glimmora {

/// One cell of the grid on the screen.
struct Cell {
    Cell() = default;
    Cell(int column, int row, Vec2 position, Ref<SceneObject> letter)
        : _pos(position), _x(column), _y(row), _rectLetter(std::move(letter)) {}

    /// Its centre, from the grid's top-left corner with y downwards.
    Vec2 _pos{};
    int _x = 0;
    int _y = 0;
    /// 0 while the letter is plain, 1 once it has turned white in a found word.
    int _color = 0;
    Ref<SceneObject> _rectLetter;

    IVec2 Coordinates() const { return {_x, _y}; }

    /// For logs.
    std::string ToString() const;
};

}  // namespace glimmora
