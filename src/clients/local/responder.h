#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/json_record.h"

namespace glimmora {

/// How a local client is made to fail: the answer says so, the call throws, or no answer ever comes.
enum class Failure { None, Error, Exception, Silence };
constexpr auto EnumNames(Failure) {
    return std::array{"none", "error", "exception", "silence"};
}

/// Gives a local client's answers the delay and the failure that its section of the services file asks for.
/// Delays run on the engine's real clock. With the failure "exception", every call here throws at once.
class Responder {
public:
    /// Hears whether the answer is a success.
    using Answer = std::function<void(bool success)>;

    /// Reads "delay", "jitter" and "failure". `name` is for messages.
    Responder(std::string name, const JsonRecord& section);

    Failure ConfiguredFailure() const { return _failure; }
    /// What a client says when it fails on purpose.
    std::string FailureMessage() const;

    /// For calls that have no answer: any failure but silence throws.
    void ThrowIfFailing() const;

    /// Ends after the delay, at once when there is none, with whether to succeed.
    Task<bool> Outcome() const;
    void OnMainThread(Answer answer) const;
    /// Answers on the clients' thread, in a later frame. Any thread may call this.
    void OnClientThread(Answer answer) const;

private:
    double NextDelay() const;

    std::string _name;
    double _delay;
    float _jitter;
    Failure _failure;
};

}  // namespace glimmora
