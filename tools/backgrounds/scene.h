#pragma once

#include "canvas.h"
#include "palette.h"
#include "random.h"

namespace glimmora::backgrounds {

/// Draws one thing, some 200 units in size, around the origin: at its foot if it stands, else at its centre.
using Motif = void (*)(Canvas&, const Palette&);

/// A picture being painted, with the ingredients that set it apart from others of the same scenery.
struct Scene {
    Canvas canvas;
    Random random;
    Palette palette;
    Motif skyMotif;
    Motif landmark;

    void Place(Motif motif, Placement placement) {
        canvas.Group(placement, [&] { motif(canvas, palette); });
    }
};

/// Composes a whole picture of one kind.
using Scenery = void (*)(Scene&);

}  // namespace glimmora::backgrounds
