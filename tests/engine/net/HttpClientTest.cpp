/*
 * Checks form escaping, the test for web addresses, and how requests that fail without a network
 * come back to the caller. Send() hands out a transfer that is still open; the next Poll() fills
 * in its reply, marks it done and runs the callback, so a refused address and a missing network
 * look alike to callers. The current client is process-wide, and installing null replaces it with
 * a new null client.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include "engine/net/CurlHttpClient.h"

namespace {

using engine::HttpClient;

TEST(HttpClientTest, EscapingKeepsOnlyTheUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* want;
    };
    // Escaping works byte by byte with upper-case hex: the two UTF-8 bytes C3 A9 become %C3%A9,
    // and a space becomes %20, not a plus sign.
    for (const Case& c : {Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b&c=d", "a%20b%26c%3Dd"},
                          Case{"?#/+;%", "%3F%23%2F%2B%3B%25"}, Case{"\xc3\xa9", "%C3%A9"}, Case{"", ""},
                          Case{"\n\r", "%0A%0D"}})
        EXPECT_EQ(HttpClient::Escape(c.text), c.want) << c.text;
    EXPECT_EQ(HttpClient::EncodeFields({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
    EXPECT_EQ(HttpClient::EncodeFields({{"k&y", "v=1&x=2"}}), "k%26y=v%3D1%26x%3D2") << "a value cannot add a field";
    EXPECT_EQ(HttpClient::EncodeFields({}), "");
}

TEST(HttpClientTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    for (const char* good : {"http://127.0.0.1:8080", "https://example.invalid/quests", "HTTP://localhost"})
        EXPECT_TRUE(HttpClient::IsWebAddress(good)) << good;
    // A line break must be rejected, since text after it could otherwise end up as a header line
    // of its own.
    for (const char* bad : {"", "http://", "https:///path", "ftp://host", "file:///etc/passwd", "127.0.0.1:80",
                            "http://host/a b", "http://host\r\nX: y", "gopher://host"})
        EXPECT_FALSE(HttpClient::IsWebAddress(bad)) << bad;
}

// Without a network every request fails, never at once but at the next poll, as a real one would.
TEST(HttpClientTest, TheNullClientFailsEveryRequestAtTheNextPoll) {
    engine::NullHttpClient client;
    int calls = 0;
    engine::HttpReply seen;
    // The callback writes to locals by reference, so they have to outlive the polls.
    auto transfer = client.Send({engine::HttpRequest::Method::Post, "http://127.0.0.1:1/x", {{"key", "v"}}},
                                [&](const engine::HttpReply& r) {
                                    ++calls;
                                    seen = r;
                                });
    EXPECT_FALSE(transfer->done);
    EXPECT_EQ(client.InFlight(), 1u);
    client.Poll();
    EXPECT_TRUE(transfer->done);
    EXPECT_FALSE(transfer->reply.ok);
    EXPECT_FLOAT_EQ(transfer->progress, 0.9f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.error, "no network");
    // A finished request has left the queue, so polling again finds nothing to report.
    client.Poll();
    EXPECT_EQ(calls, 1) << "a callback is called once";
    EXPECT_EQ(client.InFlight(), 0u);
}

// Another scheme never reaches libcurl: it fails at the next poll like any other failed request.
TEST(HttpClientTest, TheCurlClientSpeaksOnlyHttpAndHttps) {
    engine::CurlHttpClient client;
    int calls = 0;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "dict://127.0.0.1:1/"}) {
        engine::HttpRequest r;
        r.url = url;
        auto transfer = client.Send(r, [&](const engine::HttpReply&) { ++calls; });
        EXPECT_FALSE(transfer->done) << url;
        client.Poll();
        EXPECT_TRUE(transfer->done) << url;
        EXPECT_FALSE(transfer->reply.ok) << url;
        EXPECT_EQ(transfer->reply.error, "not an http or https address") << url;
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientTest, InstallingNoneBringsTheNullClientBack) {
    HttpClient::Install(std::make_unique<engine::NullHttpClient>());
    HttpClient* installed = &HttpClient::Current();
    HttpClient::Install(nullptr);
    // Both clients have the same type, so only the address tells the new one from the old; the old
    // pointer is compared, not followed.
    EXPECT_NE(&HttpClient::Current(), installed);
    EXPECT_NE(dynamic_cast<engine::NullHttpClient*>(&HttpClient::Current()), nullptr);
}

}  // namespace
