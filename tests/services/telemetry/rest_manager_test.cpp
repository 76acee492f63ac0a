/*
 * Drives the REST manager against a loopback server, so that requests really go out and the
 * server's own record of them can be checked. The fixture holds the server, the running manager,
 * one client rooted at /api/ and a log that the callbacks write to. Answers arrive while frames
 * are stepped, so a test sends, awaits a condition, and then checks the status, the order of the
 * log and the count of open requests. Later tests cancel requests, release the client in
 * mid-request and run queues, where one failing step must not hold up the next.
 */
#include <thread>

#include "base/json.h"
#include "framework/runtime/diagnostics/debug_logging.h"
#include "services/telemetry/networking/pylon_client.h"
#include "services/telemetry/networking/request_queue.h"
#include "services/telemetry/register_types.h"
#include "support/engine/loopback_server.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Networking {
namespace {

using Method = RestManager::RequestMethod;
using Status = RestManager::ResponseStatus;
using testing::ElementsAre;

/// Reads JSON answers as Base::Json, and writes Base::Json bodies.
class JsonSerialiser final : public RestManager::JsonSerialiserCommon {
public:
    // The std::any has to hold exactly a Base::Json; anything else makes any_cast throw
    // std::bad_any_cast.
    std::string Serialise(const std::any& requestObject) override {
        return std::any_cast<Base::Json>(requestObject).Dump();
    }
    std::any Deserialise(const std::string& text, std::type_index type) override {
        // Only Send<Base::Json> can be served here, because the caller's type argument has to
        // match exactly.
        if (type != typeid(Base::Json)) throw Base::NotSupportedError("Only JSON values");
        return Base::Json::Parse(text);
    }
};

class RestManagerTest : public Testing::FrameworkTest {
protected:
    // The types are registered before the manager starts, and the client can only come from the
    // running manager. Without the response serialiser, nothing would turn an answer's text into
    // the value that GetData returns.
    RestManagerTest() {
        RegisterTelemetryTypes(Base::GetTypes());
        rest = StartManagers<RestManager>()->GetManager<RestManager>();
        client = rest->CreateClient(server.GetUrl("/api/"), RestManager::SubSystem::Pylon, false);
        client->AddResponseSerialiser(std::make_shared<JsonSerialiser>());
    }

    /// Steps frames in real time.
    bool Await(const std::function<bool()>& condition) {
        // The condition is tried first. When it fails, the comma expression sleeps for a
        // millisecond and yields false, so stepping goes on. The sleep gives the network traffic
        // real time to move, which frames stepped back to back would not.
        return StepUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); }, 300);
    }

    // The cast is not checked at run time: it holds only as long as the fixture creates its client
    // for SubSystem::Pylon.
    int CountRequests() const { return static_cast<const RestManager::PylonClient&>(*client).GetRequestCount(); }

    /// Sends and waits for whatever comes back.
    std::shared_ptr<RestManager::IResponse> Exchange(const std::shared_ptr<RestManager::IRequest>& request) {
        // Returns null when the request was cancelled. Any log entry ends the wait, so the log
        // must be empty on entry, and the callback writes to this local by reference, so the
        // request has to be over before the method returns.
        std::shared_ptr<RestManager::IResponse> answer;
        request->Send([&](const auto& response) { answer = response; }, [&] { log.emplace_back("cancelled"); });
        EXPECT_TRUE(Await([&] { return answer || !log.empty(); }));
        return answer;
    }

    // The text is captured by value, because the action usually runs after the caller's string is
    // gone.
    RestManager::CancelAction Noting(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }

    // Declared first, so it is ready when the constructor asks for its URL, and it is destroyed
    // after the client and manager handles below.
    Testing::LoopbackServer server;
    Engine::Handle<RestManager> rest;
    std::shared_ptr<RestManager::IClient> client;
    std::vector<std::string> log;
};

TEST_F(RestManagerTest, ARequestCarriesItsPartsEscapedAndItsAnswerArrivesThroughTheQueue) {
    // The path is registered in its escaped form. The slashes of "7/../admin" turn into %2F, so
    // the whole value stays inside one segment and cannot climb out of units.
    server.Serve("/api/units/7%2F..%2Fadmin",
                 {.body = R"({"rank": 3})",
                  .status = 201,
                  .headers = {{"EC", "E42"}, {"Content-Type", "text/x-json; charset=utf-8"}}});
    const auto request = client->CreateRequest("units/{id}", Method::Post);
    request->AddUrlSegmentParameter("id", "7/../admin");
    request->AddQueryParameter("rank", "a b&c");
    request->AddHeader("X-Unit", "Alpha");
    request->AddBody(Base::Json::Parse(R"({"name": "Dee"})"));
    request->SetTimeout(2.5f);
    EXPECT_EQ(request->GetTimeout(), 2.5f);
    // In the query, "a b&c" becomes a%20b%26c; a bare & would have started a second parameter.
    EXPECT_EQ(request->GetUri(), server.GetUrl("/api/units/7%2F..%2Fadmin?rank=a%20b%26c"));
    EXPECT_EQ(request->GetHeaders().At("X-Unit"), "Alpha");

    std::shared_ptr<RestManager::IResponseOf<Base::Json>> answer;
    const auto handle = request->Send<Base::Json>([&](const auto& response) { answer = response; }, Noting("cancel"));
    EXPECT_EQ(handle, request);
    // The request counts as open as soon as Send returns, before a frame has been stepped.
    EXPECT_EQ(CountRequests(), 1);
    ASSERT_TRUE(Await([&] { return answer != nullptr; }));

    const auto sent = server.GetRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].target, "/api/units/7%2F..%2Fadmin?rank=a%20b%26c");
    EXPECT_EQ(sent[0].headers.at("x-unit"), "Alpha");
    // The test sets no content type itself; it comes with the JSON body.
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/json");
    // The body was parsed and dumped again, so the space after the colon is gone.
    EXPECT_EQ(sent[0].body, R"({"name":"Dee"})");

    EXPECT_EQ(answer->GetStatus(), Status::Completed);
    EXPECT_EQ(answer->GetStatusCodeValue(), 201);
    EXPECT_EQ(answer->GetErrorCode(), "E42");
    // Counts the bytes of {"rank": 3}, the space included: 11.
    EXPECT_EQ(answer->GetContentLength(), 11);
    // The data is there although the answer was labelled text/x-json with a charset, so neither
    // the older type name nor the parameter stops it being read as JSON.
    EXPECT_EQ(answer->GetData()->Find("rank")->AsInteger(), 3);
    EXPECT_EQ(answer->GetRequest(), request);
    EXPECT_EQ(CountRequests(), 0);
    EXPECT_TRUE(log.empty());
    // A finished request can no longer be cancelled, and its cancel action stays silent.
    EXPECT_FALSE(request->Cancel());
}

TEST_F(RestManagerTest, IsListedUnderTheCategoryItDeclares) {
    EXPECT_EQ(DebugLogging::GetLogCategory(*rest), RestManager::LogCategory);
    EXPECT_TRUE(DebugLogging::GetCategories().contains(RestManager::LogCategory));
}

TEST_F(RestManagerTest, ASegmentValueStaysOneSegmentAndTheErrorCodeHeaderHasNoCase) {
    // A value made only of dots has its dots escaped, since /api/units/../rank would otherwise
    // normalise to /api/rank. The dot in "v1.2" is harmless to the path and stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"..", "/api/units/%2E%2E/rank"}, {".", "/api/units/%2E/rank"}, {"v1.2", "/api/units/v1.2/rank"}};
    for (const auto& [value, target] : cases) {
        SCOPED_TRACE(value);
        // The header is sent as "ec" here and as "EC" in the first test; both must reach
        // GetErrorCode.
        server.Serve(target, {.body = "{}", .headers = {{"ec", "E7"}}});
        const auto request = client->CreateRequest("units/{id}/rank", Method::Get);
        request->AddUrlSegmentParameter("id", value);
        EXPECT_EQ(request->GetUri(), server.GetUrl(target));
        const auto answer = Exchange(request);
        ASSERT_TRUE(answer);
        // The server's list grows with each pass of the loop, so the request just sent is the last
        // one.
        EXPECT_EQ(server.GetRequests().back().target, target);
        EXPECT_EQ(answer->GetStatusCode(), 200);
        EXPECT_EQ(answer->GetErrorCode(), "E7");
    }
}

TEST_F(RestManagerTest, EachWayOfFailingShowsInTheStatusAlone) {
    server.Serve("/api/broken", {.body = "down", .status = 503});
    server.Serve("/api/slow", {.body = "zzzz", .stalls = true});
    const auto error = Exchange(client->CreateRequest("broken", Method::Get));
    ASSERT_TRUE(error);
    // An HTTP error is still an answer: the request completes, and only the code 503 tells of the
    // failure.
    EXPECT_EQ(error->GetStatus(), Status::Completed);
    EXPECT_EQ(error->GetStatusCode(), 503);
    EXPECT_EQ(error->GetContent(), "down");
    EXPECT_EQ(error->GetErrorCode(), std::nullopt);
    // The error and the exception can be read only under their own status; asking under Completed
    // throws instead of returning something empty.
    EXPECT_THAT([&] { error->GetError(); }, Testing::ThrowsWith<Base::InvalidOperationError>(
                                                "Error has not been set. Check Status for 'Error' before calling"));
    EXPECT_THROW(error->GetException(), Base::InvalidOperationError);

    // The limit is set on the client and the request sets none of its own. The stalled answer
    // outlasts 0.05 seconds, so the request times out.
    client->SetTimeout(0.05f);
    const auto late = Exchange(client->CreateRequest("slow", Method::Get));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->GetStatus(), Status::TimedOut);
    EXPECT_THAT([&] { late->GetContent(); },
                Testing::ThrowsWith<Base::InvalidOperationError>(
                    "The request did not complete. Check Status for 'Completed' before calling"));

    // Relies on nothing listening on port 1 of the local machine. No HTTP answer ever comes, so
    // the status is Error, with a message but no headers.
    const auto nowhere = rest->CreateClient("http://127.0.0.1:1", RestManager::SubSystem::Pylon, false);
    const auto lost = Exchange(nowhere->CreateRequest(Method::Get));
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->GetStatus(), Status::Error);
    EXPECT_FALSE(lost->GetError()->GetMessage().empty());
    EXPECT_THROW(lost->GetHeaders(), Base::InvalidOperationError);
    // Failing is not cancelling: none of the three exchanges may have run a cancel action.
    EXPECT_TRUE(log.empty());

    EXPECT_THROW(rest->CreateClient("http://127.0.0.1:1", static_cast<RestManager::SubSystem>(3), false),
                 Base::NotImplementedError);
}

TEST_F(RestManagerTest, AMalformedBodyGivesTheExceptionStatusButKeepsTheText) {
    // A type ending in +json is read as JSON too. The body breaks off after the colon, so parsing
    // it throws.
    server.Serve("/api/roster", {.body = R"({"rank": )", .headers = {{"Content-Type", "application/vnd.camp+json"}}});
    server.Serve("/api/plain", {.body = "hello", .headers = {{"Content-Type", "text/plain"}}});
    std::vector<std::shared_ptr<RestManager::IResponseOf<Base::Json>>> answers;
    for (const char* resource : {"roster", "plain"}) {
        client->CreateRequest(resource, Method::Get)
            ->Send<Base::Json>([&](const auto& response) { answers.push_back(response); }, Noting("cancel"));
    }
    // The answers are checked by position, so the one for roster has to be heard before the one
    // for plain.
    ASSERT_TRUE(Await([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0]->GetStatus(), Status::Exception);
    // The response keeps the parser's exception as a pointer, which must be rethrown before its
    // type can be seen.
    EXPECT_THROW(std::rethrow_exception(answers[0]->GetException()), Base::Error);
    EXPECT_EQ(answers[0]->GetContent(), R"({"rank": )");
    EXPECT_FALSE(answers[0]->GetData());
    // No serialiser reads plain text, which is not a fault.
    EXPECT_EQ(answers[1]->GetStatus(), Status::Completed);
    EXPECT_FALSE(answers[1]->GetData());
}

TEST_F(RestManagerTest, ACancelledRequestHearsItsCancelActionOnceInALaterFrame) {
    server.Serve("/api/slow", {.body = "zzzz", .stalls = true});
    const auto request = client->CreateRequest("slow", Method::Get);
    request->Send([&](const auto&) { log.emplace_back("answer"); }, Noting("cancel"));
    // Waits until the server has the request, so that the cancel strikes one that is truly in
    // flight.
    ASSERT_TRUE(Await([&] { return !server.GetRequests().empty(); }));
    EXPECT_TRUE(request->Cancel());
    // Cancel only reports success; the action itself runs in a later frame, never inside the call.
    EXPECT_TRUE(log.empty());
    // Several frames are stepped so that a second call of the action would show up in the log.
    Step(3);
    EXPECT_THAT(log, ElementsAre("cancel"));
    EXPECT_FALSE(request->Cancel());
    EXPECT_EQ(CountRequests(), 0);

    // One that was never sent has nothing to cancel.
    EXPECT_FALSE(client->CreateRequest(Method::Get)->Cancel());
}

TEST_F(RestManagerTest, ReleasingAClientInMidRequestCancelsEachRequestOnceAndHearsNothingLater) {
    server.Serve("/api/slow", {.body = "zzzz", .stalls = true});
    server.Serve("/api/quick", {.body = "ok"});
    const auto slow = client->CreateRequest("slow", Method::Get);
    slow->Send([&](const auto&) { log.emplace_back("slow answer"); }, Noting("slow cancelled"));
    const auto other = client->CreateRequest("slow", Method::Get);
    other->Send([&](const auto&) { log.emplace_back("other answer"); }, Noting("other cancelled"));
    const auto unsent = client->CreateRequest("quick", Method::Get);
    // Both slow requests must have reached the server before the release, while the third is
    // created but not yet sent.
    ASSERT_TRUE(Await([&] { return server.GetRequests().size() == 2; }));

    client->Release();
    // Unlike Cancel, Release runs the cancel actions before it returns, in the order the requests
    // were sent.
    EXPECT_THAT(log, ElementsAre("slow cancelled", "other cancelled"));
    EXPECT_EQ(CountRequests(), 0);
    // Gives a late answer or a repeated cancel action ten frames in which to show itself.
    Step(10);
    EXPECT_THAT(log, ElementsAre("slow cancelled", "other cancelled"));

    // A request that was waiting to be sent is now refused.
    unsent->Send([&](const auto&) { log.emplace_back("unsent answer"); }, Noting("unsent cancelled"));
    // The refused request still counts as cancellable until its action has been heard, which again
    // takes a later frame.
    EXPECT_TRUE(unsent->Cancel());
    Step(3);
    EXPECT_THAT(log, ElementsAre("slow cancelled", "other cancelled", "unsent cancelled"));
    // Still two, so the refused request never reached the server.
    EXPECT_EQ(server.GetRequests().size(), 2);
}

TEST_F(RestManagerTest, AQueueSendsOneAtATimeAndGoesOnWhateverEachActionDoes) {
    server.Serve("/api/first", {.body = "1"});
    server.Serve("/api/second", {.body = "2", .headers = {{"Content-Type", "application/json"}}});
    server.Serve("/api/fourth", {.body = "4"});
    const auto queue = rest->CreateQueue();
    queue->QueueRequest(
        client->CreateRequest("first", Method::Get),
        [&](const auto& response) {
            // Notes how many requests the server had seen when the first answer was heard. One
            // means that the second was held back until then.
            log.push_back(fmt::format("first {} sent {}", response->GetContent(), server.GetRequests().size()));
            // Thrown after the log entry, so the log proves that the action ran and the later
            // entries prove that the queue went on.
            throw Base::Error("The first action breaks");
        },
        Noting("first cancelled"));
    queue->QueueRequest<Base::Json>(
        client->CreateRequest("second", Method::Get),
        [&](const auto& response) { log.push_back(fmt::format("second {}", response->GetData()->AsInteger())); },
        Noting("second cancelled"));
    const auto third = queue->QueueRequest(
        client->CreateRequest("third", Method::Get), [&](const auto&) { log.emplace_back("third"); },
        Noting("third cancelled"));
    queue->QueueRequest(
        client->CreateRequest("fourth", Method::Get),
        [&](const auto& response) { log.push_back("fourth " + response->GetContent()); }, Noting("fourth cancelled"));
    // The count takes in the request at the head of the queue as well as those waiting behind it.
    EXPECT_EQ(queue->GetCount(), 4);

    // The third is cancelled while it waits, before any frame has been stepped. Its entry
    // therefore comes first in the log, and its target never shows up at the server.
    EXPECT_TRUE(third->Cancel());
    EXPECT_FALSE(third->Cancel());
    ASSERT_TRUE(Await([&] { return queue->GetCount() == 0; }));
    EXPECT_THAT(log, ElementsAre("third cancelled", "first 1 sent 1", "second 2", "fourth 4"));
    std::vector<std::string> targets;
    for (const auto& sent : server.GetRequests()) targets.push_back(sent.target);
    EXPECT_THAT(targets, ElementsAre("/api/first", "/api/second", "/api/fourth"));
    TakeErrors();
}

TEST_F(RestManagerTest, CancellingTheRequestInFlightMovesTheQueueOn) {
    server.Serve("/api/slow", {.body = "zzzz", .stalls = true});
    server.Serve("/api/quick", {.body = "ok"});
    const auto queue = rest->CreateQueue();
    const auto slow = queue->QueueRequest(
        client->CreateRequest("slow", Method::Get), [&](const auto&) { log.emplace_back("slow"); },
        Noting("slow cancelled"));
    queue->QueueRequest(client->CreateRequest("quick", Method::Get),
                        [&](const auto& response) { log.push_back("quick " + response->GetContent()); }, {});
    // The queue sends one request at a time, so the first to arrive must be the slow one.
    ASSERT_TRUE(Await([&] { return !server.GetRequests().empty(); }));
    // The slow answer is stalled, so cancelling is what lets the quick request go out.
    EXPECT_TRUE(slow->Cancel());
    ASSERT_TRUE(Await([&] { return queue->GetCount() == 0; }));
    EXPECT_THAT(log, ElementsAre("slow cancelled", "quick ok"));
}

TEST_F(RestManagerTest, ARaisingCancelActionStillMovesTheQueueOn) {
    server.Serve("/api/slow", {.body = "zzzz", .stalls = true});
    server.Serve("/api/quick", {.body = "ok"});
    const auto queue = rest->CreateQueue();
    const auto slow = queue->QueueRequest(
        client->CreateRequest("slow", Method::Get), [&](const auto&) { log.emplace_back("slow"); },
        [&] {
            // Logged before the throw, so the entry shows that the action was reached even though
            // it fails.
            log.emplace_back("slow cancelled");
            throw Base::Error("The cancel action breaks");
        });
    queue->QueueRequest(client->CreateRequest("quick", Method::Get),
                        [&](const auto& response) { log.push_back("quick " + response->GetContent()); }, {});
    ASSERT_TRUE(Await([&] { return !server.GetRequests().empty(); }));
    EXPECT_TRUE(slow->Cancel());
    ASSERT_TRUE(Await([&] { return queue->GetCount() == 0; }));
    EXPECT_THAT(log, ElementsAre("slow cancelled", "quick ok"));
    // The raising action must not leave the cancelled request counted as open on the client.
    EXPECT_EQ(CountRequests(), 0);
    TakeErrors();
}

}  // namespace
}  // namespace Quorbit::Networking
