/*
 * Brings the engine's services up, steps them in a fixed order once per frame and takes them down
 * again. Within a frame the clock and input move first, then posted work, the world, routines,
 * delays and tweens run, and layout follows once they are done.
 */
#include "engine/engine.h"

#include <random>

#include "engine/animation/tween.h"
#include "engine/async/background.h"
#include "engine/async/delay.h"
#include "engine/async/orphans.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/scene/pause.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer.h"

namespace glimmora {

// The lock is taken before anything below opens the folder. As a member it outlives the
// destructor's body, so it is still held while `Prefs` closes.
Engine::Engine(const EngineOptions& options) : _dataLock(std::make_unique<FolderLock>(options.dataFolder)) {
    Host::Start(options.dataFolder);
    Prefs::Open(options.dataFolder);
    Display::SetSize(options.screen);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.startTime) Clock::SetWallClock(*options.startTime);
}

Engine::~Engine() {
    World::Instance().DestroyEverything();
    Routines::DropAll();
    Tweens::DropAll();
    detail::TaskFrame::DropAll();
    Delays::DropAll();
    Http::AbortAll();
    Background::TakeAll();
    Background::WaitUntilIdle();
    // Comes after the wait, so that anything posted during it is dropped too.
    MainThread::DropPosted();
    Prefs::Close();
}

void Engine::RunFrame(double seconds) {
    World& world = World::Instance();
    Clock::Advance(seconds, Pause::IsActive());
    Input::BeginFrame();
    Scenes::ApplyLoad();
    world.StartComponents();

    MainThread::RunPosted();
    // Guarded, so that an exception here is reported and the rest of the frame still runs.
    Log::Guard(Http::Step);
    Log::Guard(Pointer::Dispatch);
    // Components added by the calls above start before the world runs its frame.
    world.StartComponents();
    world.RunFrame();
    Routines::Step();
    Delays::Step();
    Orphans::CancelTasks();
    Tweens::Step();

    // Once more, so that nothing is drawn before it has started.
    world.StartComponents();
    world.Sweep();
    Log::Guard(Layout::RebuildAll);
    Prefs::Commit();
}

void Engine::SetFocus(bool focused) {
    World::Instance().NotifyFocus(focused);
}

}  // namespace glimmora
