/*
 * Counts the living `Pause` objects and notifies the world only when the count leaves zero or
 * returns to it.
 */
#include "engine/scene/pause.h"

#include "engine/scene/world.h"

namespace glimmora {
namespace {

int pauses = 0;

}  // namespace

Pause::Pause() {
    if (++pauses == 1) World::Instance().NotifyPause(true);
}

Pause::~Pause() {
    if (--pauses == 0) World::Instance().NotifyPause(false);
}

bool Pause::IsActive() {
    return pauses > 0;
}

}  // namespace glimmora
