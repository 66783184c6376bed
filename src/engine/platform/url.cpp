#include "engine/platform/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/strings.h"

namespace glimmora {
namespace {

/// Takes over a text that libcurl made.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

}  // namespace

bool Url::IsLoopback() const {
    // What only looks like an address, such as "127.0.0.1.5", is a name, and a look-up may lead anywhere.
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1);
}

bool Url::IsSafeToAsk() const {
    return scheme == "https" || (scheme == "http" && IsLoopback());
}

std::optional<Url> Url::Parse(const std::string& text) {
    if (text.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }

    const auto piece = [&](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(url.get(), which, &value, 0);
        return Adopt(value);
    };
    return Url{Strings::ToLowerAscii(piece(CURLUPART_SCHEME)), Strings::ToLowerAscii(piece(CURLUPART_HOST)),
               piece(CURLUPART_PATH), piece(CURLUPART_QUERY), piece(CURLUPART_FRAGMENT)};
}

std::string Url::EscapeSegment(std::string_view text) {
    return text == "." || text == ".." ? "" : Escape(text);
}

std::string Url::Escape(std::string_view text) {
    // To libcurl a length of 0 means a terminated string.
    return text.empty() ? "" : Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace glimmora
