#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace glimmora {

/// Holds back the `OnCreate` of components added during its life until the outermost scope ends, so that
/// they can be wired first. They are then created in the order they were added.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// A designer's recipe for a piece of scene. It builds under a parent and returns what the code needs of
/// the result: the object, a component, or a struct of handles.
template <class Result = SceneObject&>
using Template = std::function<Result(SceneObject& parent)>;

template <class Result>
Result Instantiate(const Template<Result>& recipe, SceneObject& parent) {
    const BuildScope scope;
    return recipe(parent);
}

}  // namespace glimmora
