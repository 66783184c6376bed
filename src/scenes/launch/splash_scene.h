#pragma once

namespace glimmora {

class SceneObject;

/// The first thing on the screen: the game's name under the evening sky.
void BuildSplashScene();

/// That picture, which the launch screen keeps. Returns its backdrop.
SceneObject& AddTitlePicture(SceneObject& canvas);

}  // namespace glimmora
