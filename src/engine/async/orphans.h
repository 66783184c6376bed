#pragma once

/// For the frame cycle: ends the coroutines whose owners are gone, without waiting for what they wait for.
/// Their locals are destroyed here, so no coroutine may be running.
namespace glimmora::Orphans {

void DropRoutines();
/// Oldest first. Whoever awaits one of them finds it cancelled.
void CancelTasks();

}  // namespace glimmora::Orphans
