#include "engine/platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/host.h"
#include "engine/platform/url.h"

namespace glimmora {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 1000;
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

void Configure(CURL* easy, const HttpRequest& request, const Url& url) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.method == HttpRequest::Method::Head});
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Glimmora/" + Host::Version()).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.scheme == "https" ? "https" : "http,https");
    // A proxy from the environment would get, in the clear, what was meant not to leave this computer.
    if (url.IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stopping must not wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

HttpResponse Outcome(CURL* easy, CURLcode result, Body body) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    if (result != CURLE_OK) {
        response.error = body.tooLong ? "The answer is too long" : curl_easy_strerror(result);
        return response;
    }
    response.body = std::move(body.bytes);
    if (status >= kFirstErrorStatus) response.error = "HTTP " + std::to_string(status);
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
    const std::optional<Url> url = Url::Parse(request.url);
    if (!url) return {.error = "Malformed URL"};
    const std::optional<HeaderList> headers = ListHeaders(request);
    if (!headers) return {.error = "Malformed header"};

    Body body{request.maxBodyBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Configure(easy.get(), request, *url);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers->get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    CURLM* loop = _loop.get();
    curl_multi_add_handle(loop, easy.get());
    int count = 0;
    while (!_stopping && curl_multi_perform(loop, &count) == CURLM_OK && count > 0) {
        curl_multi_poll(loop, nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* ending = curl_multi_info_read(loop, &count);
    HttpResponse response =
        Outcome(easy.get(), ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK, std::move(body));
    curl_multi_remove_handle(loop, easy.get());
    return response;
}

}  // namespace glimmora
