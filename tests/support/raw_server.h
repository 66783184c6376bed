#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace glimmora {

/// A server on this computer that answers every connection with the same bytes, whatever it is asked, and
/// then ends it: for answers that no web server would give. Each lives until its destructor.
class RawServer {
public:
    /// `Reset` ends a connection with a reset, as when it breaks, and `Close` in the ordinary way.
    enum class Ending { Close, Reset };

    explicit RawServer(std::string answer, Ending ending = Ending::Close);
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    /// As in "http://127.0.0.1:40123", followed by `path`.
    std::string Address(const std::string& path = "") const;

private:
    void Serve();

    std::string _answer;
    Ending _ending;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace glimmora
