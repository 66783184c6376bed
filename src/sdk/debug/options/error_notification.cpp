/*
 * Collects error lines as they are logged and shows their count on each frame. Recording and
 * reading share one mutex.
 */
#include "sdk/debug/options/error_notification.h"

#include "engine/scene/scene_object.h"

namespace glimmora {
namespace {

constexpr std::size_t kKeptLines = 10;

}  // namespace

std::deque<std::string> ErrorNotification::Latest() const {
    const std::lock_guard lock(_mutex);
    return _latest;
}

void ErrorNotification::OnFrame() {
    // The count is copied under the lock, which is released before the badge and label are
    // touched.
    const int errors = [this] {
        const std::lock_guard lock(_mutex);
        return _count;
    }();
    badge->SetActive(errors > 0);
    count->text = std::to_string(errors);
}

void ErrorNotification::Record(Log::Level level, std::string_view text) {
    if (level != Log::Level::Error) return;
    const std::lock_guard lock(_mutex);
    ++_count;
    _latest.emplace_front(text);
    // An eleventh error pushes out the oldest line, while the count goes on to 11.
    if (_latest.size() > kKeptLines) _latest.pop_back();
}

}  // namespace glimmora
