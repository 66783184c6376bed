/*
 * Declares motifs with the signature that scene.h names Motif, so each can be handed to
 * Scene::Place directly or stored as a scene's landmark.
 */
#pragma once

#include "canvas.h"
#include "palette.h"

namespace glimmora::backgrounds {

void Deer(Canvas& canvas, const Palette& palette);
void Camel(Canvas& canvas, const Palette& palette);
void Snowman(Canvas& canvas, const Palette& palette);
void Whale(Canvas& canvas, const Palette& palette);
void Turtle(Canvas& canvas, const Palette& palette);
void Jellyfish(Canvas& canvas, const Palette& palette);
void Fish(Canvas& canvas, const Palette& palette);

}  // namespace glimmora::backgrounds
