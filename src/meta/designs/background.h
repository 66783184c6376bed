#pragma once

#include "meta/designs/design_settings.h"

/// The design that the menu and the board show. It lasts for the run.
namespace glimmora::Background {

inline int idx = 0;
/// Empty until a design is set, and for a number that the catalogue lacks: a screen then keeps its own.
inline Sprite sprite;

/// The launch installs the catalogue of the art set in use.
void SetSettings(DesignSettings settings);
Sprite GetSprite(int id);
void SetBgSprite(int id);

/// Sets a design and remembers it for later runs.
void Choose(int id);
/// Sets the remembered design, if there is one.
void Restore();

}  // namespace glimmora::Background
