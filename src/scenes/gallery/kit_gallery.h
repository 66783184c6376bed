#pragma once

namespace glimmora {

/// Every piece of the kit on one screen, for judging a change to the look. Nothing in the game opens it:
/// use `glimmora-drive --scene KitGallery`.
void BuildKitGallery();

}  // namespace glimmora
