#include "engine/platform/url.h"

#include <memory>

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
