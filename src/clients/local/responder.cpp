/*
 * Decides when and how a simulated call is answered. Outcome gives a task, while OnMainThread and
 * OnClientThread call back; all three treat the configured failure alike. "exception" throws
 * straight from the call, "silence" starts no timer, and otherwise the answer after the delay is
 * true unless the failure is "error".
 */
#include "clients/local/responder.h"

#include <fmt/core.h>

#include "clients/local/client_thread.h"
#include "engine/async/delay.h"
#include "engine/base/random.h"

namespace glimmora {

Responder::Responder(std::string name, const JsonRecord& section)
    : _name(std::move(name)),
      _delay(section.Get<double>("delay")),
      _jitter(section.Get<float>("jitter")),
      _failure(section.Get<Failure>("failure")) {}

double Responder::NextDelay() const {
    // Chance belongs to the main thread.
    return _jitter > 0 && MainThread::IsCurrent() ? _delay + Random::Real(0, _jitter) : _delay;
}

std::string Responder::FailureMessage() const {
    return fmt::format("The local {} client is set to fail", _name);
}

void Responder::ThrowIfFailing() const {
    if (_failure == Failure::Error || _failure == Failure::Exception)
        throw std::runtime_error(FailureMessage());
}

Task<bool> Responder::Outcome() const {
    if (_failure == Failure::Exception) ThrowIfFailing();
    const Completion<bool> outcome;
    // With "silence" nothing completes the task, so a caller that must go on needs a time limit of
    // its own.
    if (_failure != Failure::Silence) {
        Delay(NextDelay()).OnDone([outcome, success = _failure == Failure::None] {
            outcome.Succeed(success);
        });
    }
    return outcome.GetTask();
}

void Responder::OnMainThread(Answer answer) const {
    if (_failure == Failure::Exception) ThrowIfFailing();
    if (_failure == Failure::Silence) return;
    Delay(NextDelay()).OnDone([answer = std::move(answer), success = _failure == Failure::None] {
        answer(success);
    });
}

void Responder::OnClientThread(Answer answer) const {
    if (_failure == Failure::Exception) ThrowIfFailing();
    if (_failure == Failure::Silence) return;
    ClientThread::RunAfter(
        NextDelay(), [answer = std::move(answer), success = _failure == Failure::None] { answer(success); });
}

}  // namespace glimmora
