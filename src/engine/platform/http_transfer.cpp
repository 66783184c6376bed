#include "engine/platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 1000;
constexpr int kFirstRedirectStatus = 300;
constexpr const char* kSafeAddresses = "only https, and plain http to this computer, are spoken";
constexpr int kFirstErrorStatus = 400;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Body {
    std::size_t limit;
    std::string bytes;
    bool tooLong = false;
};

std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    body.tooLong = body.bytes.size() + count > body.limit;
    if (body.tooLong) return CURL_WRITEFUNC_ERROR;
    body.bytes.append(data, count);
    return count;
}

CURLM* NewLoop() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// Empty when a header holds a line break, which would smuggle in further ones.
std::optional<HeaderList> ListHeaders(const HttpRequest& request) {
    HeaderList list(nullptr, curl_slist_free_all);
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos) return std::nullopt;
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }
    return list;
}

void Configure(CURL* easy, const HttpRequest& request, const std::string& address, const Url& url) {
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.method == HttpRequest::Method::Head});
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Glimmora/" + Host::Version()).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed one at a time, so that each target is checked before it is asked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A proxy from the environment would get, in the clear, what was meant not to leave this computer.
    if (url.IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stopping must not wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

/// Whether a failure is the connection's: it could not be made, broke, or timed out. Told by curl's kind of
/// failure and by the system's error, never by the words of a message. A malformed answer (a chunk of no
/// size, no status line, https to a port that speaks plain http) is the answer's, whatever code it comes
/// with.
bool IsConnectionFailure(CURL* easy, CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return true;
        default:
            // A failure to receive is also how curl reports a malformed chunk; only a socket's error tells it
            // apart.
            long systemError = 0;
            curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
            return systemError != 0;
    }
}

HttpResponse Outcome(CURL* easy, CURLcode result, Body body) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    if (result != CURLE_OK) {
        response.error = body.tooLong ? "The answer is too long" : curl_easy_strerror(result);
        response.connectionFailed = !body.tooLong && IsConnectionFailure(easy, result);
        return response;
    }
    // A redirect that is not followed is no answer, and its body no content.
    if (status >= kFirstRedirectStatus) {
        response.error = "HTTP " + std::to_string(status);
        return response;
    }
    response.body = std::move(body.bytes);
    return response;
}

/// Where a redirect leads; empty when the answer is none, or names no target.
std::string RedirectOf(CURL* easy, CURLcode result, const HttpResponse& response) {
    if (result != CURLE_OK || response.status < kFirstRedirectStatus || response.status >= kFirstErrorStatus)
        return {};
    char* location = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    return location ? location : "";
}

/// Why a redirect from `from` to `to` may not be followed; empty when it may.
std::string RefusalOf(const Url& from, const std::string& to, const std::optional<Url>& target) {
    if (!target) return fmt::format("A redirect to a malformed address is refused: {}", Log::Escape(to));
    if (from.scheme == "https" && target->scheme != "https") {
        return fmt::format("A redirect from https to {} is refused", Log::Escape(to));
    }
    if (!target->IsSafeToAsk()) {
        return fmt::format("A redirect to {} is refused: {}", Log::Escape(to), kSafeAddresses);
    }
    return {};
}

/// One request to `address`, which is `url`, on `loop`. `location` gets where a redirect leads.
HttpResponse Ask(CURLM* loop, const std::atomic<bool>& stopping, const HttpRequest& request,
                 const std::string& address, const Url& url, curl_slist* headers, std::string& location) {
    Body body{request.maxBodyBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Configure(easy.get(), request, address, url);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    curl_multi_add_handle(loop, easy.get());
    int count = 0;
    while (!stopping && curl_multi_perform(loop, &count) == CURLM_OK && count > 0) {
        curl_multi_poll(loop, nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* ending = curl_multi_info_read(loop, &count);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    HttpResponse response = Outcome(easy.get(), result, std::move(body));
    location = RedirectOf(easy.get(), result, response);
    curl_multi_remove_handle(loop, easy.get());
    return response;
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request)
    : _loop(NewLoop(), [](void* loop) { curl_multi_cleanup(loop); }),
      _response(std::async(std::launch::async, &HttpTransfer::Run, this, request)) {}

HttpTransfer::~HttpTransfer() {
    // The future's destructor then waits for the thread.
    _stopping = true;
    curl_multi_wakeup(_loop.get());
}

bool HttpTransfer::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    return _response.wait_until(deadline) == std::future_status::ready;
}

HttpResponse HttpTransfer::Run(const HttpRequest& request) {
    std::optional<Url> url = Url::Parse(request.url);
    if (!url) return {.error = "Malformed URL"};
    if (!url->IsSafeToAsk())
        return {.error = fmt::format("{} is refused: {}", Log::Escape(request.url), kSafeAddresses)};
    const std::optional<HeaderList> headers = ListHeaders(request);
    if (!headers) return {.error = "Malformed header"};

    std::string address = request.url;
    for (long redirects = 0;; ++redirects) {
        std::string location;
        HttpResponse response = Ask(_loop.get(), _stopping, request, address, *url, headers->get(), location);
        if (location.empty() || !request.followRedirects || _stopping) return response;
        if (redirects == kMaxRedirects) {
            return {.status = response.status, .error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)};
        }
        std::optional<Url> target = Url::Parse(location);
        if (std::string refusal = RefusalOf(*url, location, target); !refusal.empty()) {
            return {.status = response.status, .error = std::move(refusal)};
        }
        address = std::move(location);
        url = std::move(target);
    }
}

}  // namespace glimmora
