// The toolkit's web-request helper and picture downloader, against a stand-in for the network.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/services/DroskHttpHelper.h"
#include "game/services/ImageDownloader.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/HttpScene.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using Method = engine::HttpRequest::Method;

// Fixture for the helper and the downloader. The scene owns the fake client and the test keeps a
// plain pointer to it, so answers can be swapped in the middle of a test and the sent requests
// read back. Unless a test sets its own answer, each request succeeds with a body that names its
// URL, which ties a reply to the request it belongs to.
class DroskHttpHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        http = &world.Use(std::make_unique<tests::FakeHttpClient>());
        http->answer = [](const engine::HttpRequest& r) { return engine::HttpReply{true, 200, "reply to " + r.url, {}}; };
    }
    void Frames(int n = 3) { world.Frames(n); }
    /// The bytes of a PNG picture of this size.
    std::string Png(int w, int h) {
        // The picture goes through a file because the encoder writes to a path. Each call
        // overwrites the same file, which does no harm as the bytes are read back before
        // returning. If the read fails the body is empty, and the picture cases below then fail.
        const std::string path = dir.Path() + "/p.png";
        engine::Image(w, h).SavePng(path);
        return engine::Files::ReadAll(path).value_or("");
    }

    tests::TempDir dir;
    tests::HttpScene world;
    tests::FakeHttpClient* http = nullptr;
};

TEST_F(DroskHttpHelperTest, AGetAsksForTheEscapedParametersAndCallsBackWithTheReply) {
    DroskHttpHelper& helper = DroskHttpHelper::Instance();
    EXPECT_EQ(&DroskHttpHelper::Instance(), &helper) << "one helper";
    EXPECT_EQ(helper.gameObject().name, "HttpHelper");
    std::vector<std::optional<std::string>> replies;
    auto keep = [&](const std::optional<std::string>& r) { replies.push_back(r); };
    // The three routines are started before any frame runs, and the checks below rely on requests
    // and replies keeping this start order.
    helper.StartRoutine(helper.GetRequest("http://h/q", {{"a", "1"}, {"b", "2"}}, keep));
    helper.StartRoutine(helper.GetRequest("http://h/q", {{"name", "Jo & Al=1"}, {"x y", "?#"}}, keep));
    helper.StartRoutine(helper.GetRequest("http://h/q", {}, keep));
    Frames();
    ASSERT_EQ(http->sent.size(), 3u);
    EXPECT_EQ(http->sent[0].url, "http://h/q?a=1&b=2");
    // Keys and values are both escaped: a space becomes %20, & becomes %26, = becomes %3D. Left
    // raw, the & in "Jo & Al=1" would end the value and start a second parameter.
    EXPECT_EQ(http->sent[1].url, "http://h/q?name=Jo%20%26%20Al%3D1&x%20y=%3F%23") << "a value adds no parameter";
    // With no parameters the address stays as given, without a trailing question mark.
    EXPECT_EQ(http->sent[2].url, "http://h/q");
    for (const auto& r : http->sent) EXPECT_EQ(r.method, Method::Get);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0], std::optional<std::string>("reply to http://h/q?a=1&b=2"));

    // From here on the request fails. The callback must still run, with an empty optional, so a
    // caller waiting for it is not left hanging.
    http->answer = [](const engine::HttpRequest&) { return engine::HttpReply{false, 500, {}, "HTTP status 500"}; };
    helper.StartRoutine(helper.GetRequest("http://h/q", {}, keep));
    Frames();
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_FALSE(replies[3]) << "an error calls back with none";
}

TEST_F(DroskHttpHelperTest, APostSendsTheFieldsWithAKeyAndNoEntriesMeanAGet) {
    DroskHttpHelper& helper = DroskHttpHelper::Instance();
    int calls = 0;
    auto count = [&](const std::optional<std::string>&) { ++calls; };
    // The entry without a key is dropped, and the others keep their order. The form holds the raw
    // "x&y"; escaping to x%26y happens only when the fields are encoded.
    EXPECT_TRUE(helper.MakeRequest("http://h/p", count, {{"a", "1"}, {"", "dropped"}, {"b", "x&y"}}));
    // The method is chosen by whether entries were passed, not by how many survive the drop: one
    // keyless entry still makes a POST, with an empty form.
    helper.MakeRequest("http://h/p", count, {{"", "only"}});
    helper.MakeRequest("http://h/p", count, {});
    // A null callback is allowed. The request goes out all the same, which is why four are sent
    // but only three calls are counted.
    helper.MakeRequest("http://h/p", nullptr, {{"a", "1"}});
    Frames();
    ASSERT_EQ(http->sent.size(), 4u);
    EXPECT_EQ(http->sent[0].method, Method::Post);
    EXPECT_EQ(http->sent[0].form, (engine::HttpFields{{"a", "1"}, {"b", "x&y"}}));
    EXPECT_EQ(engine::HttpClient::EncodeFields(http->sent[0].form), "a=1&b=x%26y");
    EXPECT_EQ(http->sent[1].method, Method::Post) << "a form without fields";
    EXPECT_TRUE(http->sent[1].form.empty());
    EXPECT_EQ(http->sent[2].method, Method::Get);
    EXPECT_EQ(calls, 3);
}

TEST_F(DroskHttpHelperTest, ProgressOfARequest) {
    EXPECT_EQ(DroskHttpHelper::GetProgress(nullptr), 0);
    engine::HttpTransfer t;
    t.progress = 0.5f;
    EXPECT_EQ(DroskHttpHelper::GetProgress(&t), 0.5f);
    // Once the transfer is done its own progress value no longer counts: the result is 0.9 until
    // the reply is ok, then 1. A failed request therefore stops at 0.9 and never reads as
    // complete.
    t.done = true;
    EXPECT_EQ(DroskHttpHelper::GetProgress(&t), 0.9f);
    t.reply.ok = true;
    EXPECT_EQ(DroskHttpHelper::GetProgress(&t), 1.0f);
}

// A picture that decodes counts, an 8-by-8 one (a failed download's stand-in) and a non-picture do not; a
// time-out reports failure while the request still runs; no address, no report.
TEST_F(DroskHttpHelperTest, ThePictureDownloaderReportsOnce) {
    DroskHttpHelper& runner = DroskHttpHelper::Instance();
    struct Case {
        const char* what;
        std::string body;
        bool ok, want;
        int width;
    };
    // The wanted report and the decoded width are checked apart: the 8 x 8 picture is reported as
    // a failure, yet its image is still kept and has width 8.
    const Case cases[] = {{"a 16 x 4 picture", Png(16, 4), true, true, 16},
                          {"an 8 x 8 picture", Png(8, 8), true, false, 8},
                          {"no picture", "<html>", true, false, 0},
                          {"an error", "", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        http->answer = [&c](const engine::HttpRequest&) { return engine::HttpReply{c.ok, 200, c.body, {}}; };
        std::vector<bool> reports;
        // The last two arguments are the time limit in seconds and a cookie handed back untouched.
        // A limit of 0 does not cut the download short, or the first case could not report
        // success.
        ImageDownloader d("http://h/pic.png", [&](bool ok, ImageDownloader&) { reports.push_back(ok); }, 0, 7);
        runner.StartRoutine(d.Download());
        // Both the downloader and the list its callback writes to live for one pass of the loop,
        // so the report has to arrive within these frames.
        Frames(4);
        EXPECT_EQ(reports, std::vector<bool>{c.want});
        EXPECT_EQ(d.image() ? d.image()->width() : 0, c.width);
        EXPECT_EQ(std::any_cast<int>(d.cookie()), 7);
    }

    // Held requests get no reply, so only the time limit can end this download. The half second
    // must fall between the two checks: at 60 frames a second, 20 frames are 0.33 s and 40 are
    // 0.67 s.
    http->hold = true;
    std::vector<bool> reports;
    ImageDownloader slow("http://h/slow.png", [&](bool ok, ImageDownloader&) { reports.push_back(ok); }, 0.5f);
    runner.StartRoutine(slow.Download());
    Frames(20);
    EXPECT_TRUE(reports.empty());
    Frames(20);
    EXPECT_EQ(reports, std::vector<bool>{false});

    ImageDownloader none("", [&](bool ok, ImageDownloader&) { reports.push_back(ok); });
    runner.StartRoutine(none.Download());
    Frames();
    // Still the single report of the slow download, as this one adds none.
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace game
