/*
 * Answers an insight request with the configured floors or with nothing, whichever of the
 * responder and the timeout comes first; the later one is dropped.
 */
#include "clients/local/ads/local_nefta.h"

#include <atomic>

#include "clients/local/client_thread.h"

namespace glimmora {
namespace {

std::optional<AdInsight> ReadFloor(const JsonRecord& floors, std::string_view format) {
    // A format without an entry yields no insight, which is not the same as a floor of 0.
    if (!floors.Has(format)) return std::nullopt;
    return AdInsight{floors.Get<double>(format)};
}

}  // namespace

LocalNefta::LocalNefta(const JsonRecord& section)
    : _start("Nefta", section),
      _insights("Nefta", section.Child("insights")),
      _floors{ReadFloor(section.Child("floors"), "interstitial"),
              ReadFloor(section.Child("floors"), "rewarded")} {}

void LocalNefta::GetInsights(AdKind /*kind*/, const std::optional<AdInsight>& /*previous*/,
                             int timeoutSeconds,
                             std::function<void(const std::optional<AdInsights>&)> onAnswer) {
    // Both callers get a copy of this lambda, but the copies share one flag. With a timeout of 5
    // seconds, a success after 3 passes the floors on, and the call after 5 finds the flag set and
    // does nothing.
    const auto answerOnce = [answered = std::make_shared<std::atomic_flag>(), floors = _floors,
                             onAnswer = std::move(onAnswer)](bool success) {
        if (!answered->test_and_set()) onAnswer(success ? std::optional(floors) : std::nullopt);
    };
    _insights.OnClientThread(answerOnce);
    ClientThread::RunAfter(timeoutSeconds, [answerOnce] { answerOnce(false); });
}

}  // namespace glimmora
