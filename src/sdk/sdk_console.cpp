/*
 * Keeps one attached console beside its owner, and hides the pointer once that owner is no longer
 * alive.
 */
#include "sdk/sdk_console.h"

namespace glimmora {
namespace {

ISdkConsole* attached = nullptr;
Owner attachedOwner = Owner::WholeRun();

}  // namespace

void ISdkConsole::Attach(Owner owner, ISdkConsole& console) {
    attachedOwner = std::move(owner);
    attached = &console;
}

ISdkConsole* ISdkConsole::Current() {
    return attachedOwner.IsAlive() ? attached : nullptr;
}

}  // namespace glimmora
