#pragma once

#include <string>
#include <string_view>

#include "engine/localization/string_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_emitter.h"
#include "scenes/kit/style.h"

// Each maker adds one named child to `parent`.
namespace glimmora::kit {

/// Short for the placement that builders use most.
using Place = RectTransform;

/// A new root that covers the screen and is `height` units high.
SceneObject& AddCanvas(std::string name, int order = kSceneOrder, float height = kCanvasHeight);
/// Fills the part of its parent, a canvas, that no notch covers.
SceneObject& AddSafeArea(SceneObject& parent);
/// A rectangle of `size` that shrinks, with everything in it, on a screen too small for it and `margin`.
SceneObject& AddFitted(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                       Vec2 margin = {16, 16});

/// Pictures/<name>.svg, Pictures/Icons/<name>.svg and Backgrounds/<name>.svg.
Sprite Picture(std::string_view name);
Sprite Icon(std::string_view name);
Sprite Backdrop(std::string_view name = "0");

/// A picture that covers its parent.
Image& AddBackdrop(SceneObject& parent, const Sprite& picture = Backdrop());
/// A picture that keeps its shape.
Image& AddPicture(SceneObject& parent, std::string name, const Place& place, const Sprite& picture,
                  Color tint = kWhite);
Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color, float radius = 0);
/// A panel with a lip under it. Returns the face, a child of the named object.
Image& AddCard(SceneObject& parent, std::string name, const Place& place, float radius, Color color = kPaper);

/// One line, or those that the text itself has, shrinking to fit.
Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, float size,
               Color color = kInk);
/// Wraps as well.
Label& AddParagraph(SceneObject& parent, std::string name, const Place& place, std::string text, float size,
                    Color color = kInk);
/// White with a soft shadow, for text that stands on a backdrop.
Label& AddCaption(SceneObject& parent, std::string name, const Place& place, std::string text, float size);
/// Makes the label follow an entry of the string tables; an empty entry leaves it to the caller.
Label& Localize(Label& label, LocalizedString entry);

/// Glimmers in the palette's light colours, thrown by `Emit`.
ParticleEmitter& AddSparkles(SceneObject& parent, std::string name, const Place& place);

}  // namespace glimmora::kit
