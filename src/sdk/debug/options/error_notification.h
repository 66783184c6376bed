#pragma once

#include <deque>
#include <mutex>

#include "engine/base/log.h"
#include "engine/ui/label.h"

namespace glimmora {

/// Tells a tester of the errors that were logged since its creation: a count, and the latest lines.
class ErrorNotification : public Component {
public:
    /// Shown from the first error on.
    Ref<SceneObject> badge;
    Ref<Label> count;

    /// Newest first.
    std::deque<std::string> Latest() const;

private:
    void OnFrame() override;
    void Record(Log::Level level, std::string_view text);

    /// Any thread may log.
    mutable std::mutex _mutex;
    std::deque<std::string> _latest;
    int _count = 0;
    Log::Listener _listener{[this](Log::Level level, std::string_view text) { Record(level, text); }};
};

}  // namespace glimmora
