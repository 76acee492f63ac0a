/*
 * Tests web requests against a loopback server and local files: what is sent, how the outcome is
 * classified, downloads, textures and refused input. A request announces its completion during a
 * frame, so tests that rely on the signal step frames through Await. Those that need only the
 * outcome block in Fetch instead.
 */
#include "engine/net/web_request.h"

#include <thread>

#include "base/files.h"
#include "engine/render/texture.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace Engine {
namespace {

class WebRequestTest : public Testing::EngineTest {
protected:
    /// Steps frames in real time.
    bool Await(const std::function<bool()>& condition) {
        // The sleep gives the transfer real time between frames. It runs only while the condition
        // fails, and the comma operator then yields false, so that stepping goes on.
        return StepUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); }, 300);
    }

    static std::shared_ptr<WebRequest> Fetch(WebRequestOptions options) {
        auto request = WebRequest::Send(std::move(options));
        request->Wait();
        return request;
    }

    Testing::LoopbackServer server;
    Testing::TemporaryFolder folder;
};

TEST_F(WebRequestTest, SendsMethodHeadersAndBodyAndCompletesInAFrame) {
    // The explicit length keeps the zero byte in the middle, so a body cut off at a zero on its
    // way out or back would not match.
    const std::string body("a\0b", 3);
    server.Serve("/orders", {.body = body, .status = 201, .headers = {{"EC", "7"}}});
    std::shared_ptr<WebRequest> answer;
    {
        const auto request = WebRequest::Send({.url = server.GetUrl("/orders?rank=1"),
                                               .method = "MERGE",
                                               .headers = {{"X-Unit", "Alpha"}},
                                               .body = body});
        // Connecting after Send is soon enough because completion waits for a frame. The handler
        // holds the request that holds the handler, and Detach keeps the connection when its
        // return value is dropped, so the request outlives this block.
        request->Completed.Connect([&answer, request](WebRequest&) { answer = request; }).Detach();
        EXPECT_FALSE(request->IsDone());
    }
    ASSERT_TRUE(Await([&] { return answer != nullptr; }));

    EXPECT_EQ(answer->GetResult(), WebResult::Success);
    EXPECT_EQ(answer->GetStatusCode(), 201);
    EXPECT_EQ(answer->GetText(), body);
    EXPECT_EQ(answer->GetResponseHeader("ec"), "7");
    // Only the test's pointer is left, so completion must have released the handler and with it
    // the cycle.
    EXPECT_EQ(answer.use_count(), 1);

    const auto received = server.GetRequests().at(0);
    EXPECT_EQ(received.method + " " + received.target, "MERGE /orders?rank=1");
    EXPECT_EQ(received.headers.at("x-unit"), "Alpha");
    EXPECT_EQ(received.body, body);
}

TEST_F(WebRequestTest, TellsHowARequestEnded) {
    const std::filesystem::path secret = folder.GetPath() / "secret.txt";
    Base::WriteFileAtomically(secret, "secret");
    const std::string fileUrl = "file://" + secret.string();
    const std::string page = server.Serve("/page", {.body = "page"});
    const auto redirect = [&](const std::string& path, const std::string& to) {
        return server.Serve(path, {.status = 302, .headers = {{"Location", to}}});
    };

    // A row holds a request, its expected result and the text it leaves. An HTTP error keeps its
    // body. A file address needs localFile, and reaching one by redirect is refused, so a server
    // cannot point a request at the local disk. The two downloads fail in writing: a file cannot
    // serve as a folder, and on Linux /dev/full reports a full disk for whatever is written to it.
    const std::tuple<WebRequestOptions, WebResult, std::string> cases[] = {
        {{.url = redirect("/moved", page)}, WebResult::Success, "page"},
        {{.url = page, .method = "HEAD"}, WebResult::Success, ""},
        {{.url = server.GetUrl("/missing")}, WebResult::HttpError, "Not found"},
        {{.url = server.Serve("/slow", {.stalls = true}), .timeoutMilliseconds = 50}, WebResult::TimedOut, ""},
        {{.url = "http://127.0.0.1:1/"}, WebResult::NetworkError, ""},
        {{.url = ""}, WebResult::NetworkError, ""},
        {{.url = fileUrl, .localFile = true}, WebResult::Success, "secret"},
        {{.url = fileUrl + ".gone", .localFile = true}, WebResult::NetworkError, ""},
        {{.url = fileUrl}, WebResult::NetworkError, ""},
        {{.url = redirect("/trap", fileUrl)}, WebResult::NetworkError, ""},
        {{.url = page, .downloadFile = secret / "below a file"}, WebResult::NetworkError, ""},
        {{.url = page, .downloadFile = "/dev/full"}, WebResult::NetworkError, ""},
    };
    for (const auto& [options, result, text] : cases) {
        SCOPED_TRACE(options.url);
        const auto request = Fetch(options);
        // Comparing names makes a failed row print the result as a word.
        EXPECT_EQ(Base::NameOf(request->GetResult()), Base::NameOf(result));
        EXPECT_EQ(request->GetText(), text);
        EXPECT_EQ(request->GetError().empty(), result == WebResult::Success);
    }
}

TEST_F(WebRequestTest, DownloadsToAFileAndAbortsOnce) {
    const std::string film(300'000, 'x');
    // Nothing has created the cache folder, so the download has to.
    const std::filesystem::path file = folder.GetPath() / "cache" / "film.dl";
    EXPECT_TRUE(Fetch({.url = server.Serve("/film", {.body = film}), .downloadFile = file})->HasSucceeded());
    EXPECT_EQ(Base::ReadFile(file), film);

    // The stalling server leaves the transfer unfinished, so Abort finds it under way and the file
    // stays shorter than the film.
    const auto request = WebRequest::Download(server.Serve("/film", {.body = film, .stalls = true}), file);
    int completions = 0;
    const Base::Connection counter = request->Completed.Connect([&](WebRequest&) { ++completions; });
    ASSERT_TRUE(Await([&] { return std::filesystem::file_size(file) > 0; }));
    request->Abort();
    // The second call must change nothing, neither the result nor the single completion, which is
    // counted by the time the next Step ends.
    request->Abort();
    Step();
    EXPECT_EQ(request->GetResult(), WebResult::Aborted);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(std::filesystem::file_size(file), film.size());
}

TEST_F(WebRequestTest, MakesATextureOnlyOfAPictureThatArrivedWell) {
    const std::vector<std::uint8_t> png = Texture::Create(3, 2)->EncodeToPng();
    const std::string picture(png.begin(), png.end());
    EXPECT_EQ(Fetch({.url = server.Serve("/flag", {.body = picture})})->CreateTexture()->GetWidth(), 3);
    // This body is the same valid picture, so the status alone rules it out. In the next case the
    // request goes well but the bytes do not decode.
    EXPECT_FALSE(Fetch({.url = server.Serve("/flag", {.body = picture, .status = 500})})->CreateTexture());
    EXPECT_FALSE(Fetch({.url = server.Serve("/flag", {.body = "no picture"})})->CreateTexture());
}

TEST_F(WebRequestTest, RefusesTextThatWouldForgeHeaders) {
    const std::string url = server.GetUrl();
    // The line break would end this header and start another, C: d. A break in a name does the
    // same, and a space in the method would put a different target into the request line. Send
    // throws in all three cases.
    EXPECT_THROW(WebRequest::Send({.url = url, .headers = {{"A", "b\r\nC: d"}}}), Base::ArgumentError);
    EXPECT_THROW(WebRequest::Send({.url = url, .headers = {{"A: b\nC", "d"}}}), Base::ArgumentError);
    EXPECT_THROW(WebRequest::Send({.url = url, .method = "GET /other"}), Base::ArgumentError);
}

}  // namespace
}  // namespace Engine
