#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glimmora {

/// A web server on this computer, for as long as it lives. On a virtual clock, call `Http::WaitForAnswers`
/// before running the frame in which an answer should arrive.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query as they were sent.
        std::string target;
        /// The names are in lower case.
        std::map<std::string, std::string> headers;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Says nothing until the server ends.
        bool hang = false;
    };
    /// Called on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    /// Answers every request with an empty 200 until told otherwise.
    /// On a free port, or on that of one that has ended, to bring it back.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    void Answer(Reply reply);
    void AnswerWith(Handler handler);

    /// As in "http://127.0.0.1:40123", followed by `path`.
    std::string Address(const std::string& path = "") const;
    int Port() const;
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string DeadAddress() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace glimmora
