/*
 * Sends real requests to servers on this computer and checks what comes back. An answer reaches
 * its task only through the engine's frames, so most tests go through a helper that waits and then
 * runs them. Failures arrive as responses with an error text and not as exceptions, and the rule
 * on which addresses may be reached holds for redirects as well as for the first address.
 */
#include "engine/platform/http.h"

#include "engine/platform/url.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

class HttpTest : public EngineTest {
protected:
    // Waits for the network first and runs frames after, since the result can be read only once
    // the answer has been handed over to the task.
    HttpResponse Fetch(const HttpRequest& request) {
        const Task<HttpResponse> task = Http::Send(request);
        EXPECT_TRUE(Http::WaitForAnswers());
        engine.RunFrames();
        return task.Result();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsTheMethodAndHeadersAndReturnsTheBody) {
    server.Answer({.body = "a,b"});
    EXPECT_EQ(Fetch({server.Address("/sheet?gid=1")}).body, "a,b");
    // Needs no frames, unlike a sent task.
    EXPECT_EQ(Http::SendAndWait({server.Address()}).body, "a,b");
    EXPECT_TRUE(
        Fetch({.url = server.Address(), .method = HttpRequest::Method::Head, .headers = {{"X-Key", "open"}}})
            .Succeeded());

    const auto requests = server.Requests();
    EXPECT_EQ(requests.front().target, "/sheet?gid=1");
    EXPECT_EQ(requests.back().method, "HEAD");
    EXPECT_EQ(requests.back().headers.at("x-key"), "open");
}

TEST_F(HttpTest, EveryFailureIsAResponseWithAnError) {
    server.Answer({.status = 404});
    EXPECT_EQ(Fetch({server.Address()}).error, "HTTP 404");

    server.Answer({.body = "0123456789"});
    // The last request allows 9 bytes for a body of 10. The one before it has a line break in a
    // header's value, which on the wire would begin a second header.
    const HttpRequest failing[] = {
        {.url = LoopbackServer::DeadAddress()},
        {.url = "not an address"},
        {.url = "file:///etc/os-release"},
        {.url = server.Address(), .headers = {{"X-Key", "a\r\nX-Smuggled: b"}}},
        {.url = server.Address(), .maxBodyBytes = 9},
    };
    for (const HttpRequest& request : failing) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_EQ(response.body, "");
        // Only the dead address is the connection's fault.
        EXPECT_EQ(response.connectionFailed, request.url == LoopbackServer::DeadAddress()) << request.url;
    }
    // The host only begins like this computer's name, so a comparison by prefix would let it
    // through.
    EXPECT_EQ(
        Fetch({"http://localhost.invalid/"}).error,
        "http://localhost.invalid/ is refused: only https, and plain http to this computer, are spoken");
}

TEST_F(HttpTest, RedirectsAreFollowedUnlessSwitchedOff) {
    LoopbackServer other;
    other.Answer({.body = "moved"});
    server.Answer({.status = 302, .headers = {{"Location", other.Address()}}});

    EXPECT_EQ(Fetch({.url = server.Address(), .followRedirects = false}).status, 302);
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Fetch({server.Address()}).body, "moved");

    // The redirect's location is a bare path, to be resolved against the second server: "/" leads
    // to "/b", whose answer is its own target.
    other.AnswerWith([](const LoopbackServer::Request& request) {
        return request.target == "/" ? LoopbackServer::Reply{.status = 301, .headers = {{"Location", "/b"}}}
                                     : LoopbackServer::Reply{.body = request.target};
    });
    EXPECT_EQ(Fetch({.url = server.Address(), .method = HttpRequest::Method::Head}).status, 200);
    EXPECT_EQ(other.Requests().back().method, "HEAD");
    EXPECT_EQ(Fetch({server.Address()}).body, "/b");

    // The server redirects to itself, so only the limit on redirects ends the request.
    server.Answer({.status = 302, .headers = {{"Location", server.Address()}}});
    EXPECT_EQ(Fetch({server.Address()}).error, "Number of redirects hit maximum amount");
}

TEST_F(HttpTest, ARedirectIsRefusedWhereTheAddressCouldNotGo) {
    // "127.0.0.1.5" begins like the loopback address but is another host, and the last two targets
    // fail by their scheme.
    for (const char* target : {"http://localhost.invalid/probe", "http://127.0.0.1.5/", "http://192.0.2.1/",
                               "ftp://127.0.0.1/", "file:///etc/os-release"}) {
        server.Answer({.status = 302, .headers = {{"Location", target}}});
        const HttpResponse response = Fetch({server.Address()});
        EXPECT_EQ(response.error,
                  fmt::format("A redirect to {} is refused: only https, and plain http to this computer, "
                              "are spoken",
                              target));
        // The status is still that of the redirect, as the refused target gave none.
        EXPECT_EQ(response.status, 302);
        EXPECT_FALSE(response.connectionFailed) << target;
    }
}

TEST_F(HttpTest, ARequestToThisComputerGoesThroughNoProxy) {
    const LoopbackServer proxy;
    setenv("http_proxy", proxy.Address().c_str(), 1);
    // An exemption inherited from the environment would keep the proxy unused by itself, and the
    // test would prove nothing.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(Fetch({server.Address()}).Succeeded());
    EXPECT_TRUE(proxy.Requests().empty());
}

TEST_F(HttpTest, TimeOutCountsOnTheEnginesClock) {
    server.Answer({.hang = true});
    const Task<HttpResponse> task = Http::Send({.url = server.Address(), .timeout = 5});
    // The two runs stop on either side of the limit of 5 seconds, at 4.9 and 5.1.
    engine.RunSeconds(4.9);
    EXPECT_EQ(Http::InFlight(), 1);
    engine.RunSeconds(0.2);
    EXPECT_EQ(task.Result().error, "Request timeout");
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST(Url, FindsTheRealHostAndEscapesAPiece) {
    EXPECT_EQ(Url::Parse("HTTPS://Docs.Example.com:8443/d/1?x#gid=2")->host, "docs.example.com");
    // What stands before the "@" is user information, so the host is what follows it.
    EXPECT_EQ(Url::Parse("https://docs.example.com@evil.test/")->host, "evil.test");
    EXPECT_FALSE(Url::Parse("docs.example.com/d/1"));
    // The slash is escaped too, so the piece cannot add a level to a path; "é" becomes its two
    // UTF-8 bytes.
    EXPECT_EQ(Url::Escape("../a b?é"), "..%2Fa%20b%3F%C3%A9");
}

}  // namespace
}  // namespace glimmora
