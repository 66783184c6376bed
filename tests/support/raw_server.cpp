/*
 * Listens on a loopback port and serves one connection at a time on a single thread: it reads the
 * request's head, sends the fixed bytes and ends the connection. The socket listens before the
 * thread starts, so the address can be used as soon as the constructor returns. The destructor
 * raises a flag that the loop tests between connections, and joins the thread before it closes the
 * socket that the thread uses.
 */
#include "support/raw_server.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glimmora {
namespace {

// Bounds how long an idle server takes to notice that it should stop.
constexpr int kWaitMilliseconds = 100;

[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Until the request's head has come, or the client stops.
void ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    // The blank line that ends the head may be split between two reads, so the whole text is
    // searched each time.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return;
        request.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

RawServer::RawServer(std::string answer, Ending ending) : _answer(std::move(answer)), _ending(ending) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) ThrowLastError("socket");
    // The port stays zero, which lets the system pick a free one; `getsockname` then reads it
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(_listener);
        ThrowLastError("The raw server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    _stopping = true;
    _thread.join();
    close(_listener);
}

std::string RawServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void RawServer::Serve() {
    while (!_stopping) {
        pollfd waiting{.fd = _listener, .events = POLLIN, .revents = 0};
        // A timeout and an error both lead back to the test of `_stopping`.
        if (poll(&waiting, 1, kWaitMilliseconds) <= 0) continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0) continue;
        ReadRequest(connection);
        for (std::size_t sent = 0; sent < _answer.size();) {
            // `send` may take just a part, so the loop goes on from there. `MSG_NOSIGNAL` makes a
            // client that has gone an error here instead of a SIGPIPE that would end the program.
            const ssize_t count =
                send(connection, _answer.data() + sent, _answer.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += static_cast<std::size_t>(count);
        }
        if (_ending == Ending::Reset) {
            // Lingering for zero seconds makes `close` drop unsent data and reset the connection.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        close(connection);
    }
}

}  // namespace glimmora
