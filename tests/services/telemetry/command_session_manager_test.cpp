/*
 * Exercises a manager that hands out one stored session per session type, the sessions that pass
 * messages to a sender, and the callbacks of a network operation. Commands, senders and listeners
 * write to one shared journal, so the order of steps across them can be asserted as a single list.
 * A message goes from the session, which first runs it if it is a command, to the sender, and an
 * answer comes back through the operation handed in with it. Most tests play the answering side by
 * hand, while the REST test sends real requests to a loopback server.
 */
#include "services/telemetry/networking/command_session_manager.h"

#include <thread>

#include "services/telemetry/networking/network_operation.h"
#include "services/telemetry/register_types.h"
#include "support/engine/loopback_server.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Networking {
namespace {

using testing::ElementsAre;
using Mode = CommandSessionManager::CommandSession::ActionNotification::Mode;

// Global because Process and the senders have no parameter through which a test could pass its own
// list. It outlives each test, so the fixture has to empty it.
std::vector<std::string> journal;

// Adds nothing to its base; it gives the fixture a type of its own to register by name and start
// as a manager.
class CampSessions : public CommandSessionManager {};

// Sends nothing. It keeps the last message and operation so that a test can act as the server and
// call OnResponse on them itself.
class RecordingSender final : public ISessionSender {
public:
    explicit RecordingSender(std::string senderName) : name(std::move(senderName)) {}

    // Leaves lastMessage and lastOperation alone, so after this overload they still hold whatever
    // an earlier call with an operation stored.
    void SendMessage(const std::shared_ptr<ISessionMessage>&) override { journal.push_back(name + " sends"); }
    void SendMessage(const std::shared_ptr<ISessionMessage>& message,
                     const std::shared_ptr<SessionResponseOperation>& operation) override {
        journal.push_back(name + " sends with an operation");
        lastMessage = message;
        lastOperation = operation;
    }
    void SendMessageReceiveResponse(const std::shared_ptr<ISessionMessage>& message,
                                    const std::shared_ptr<SessionResponseOperation>& operation,
                                    std::type_index responseType) override {
        // The " ?" makes an unexpected response type visible in the journal comparison instead of
        // letting it pass as a normal wait.
        journal.push_back(name + (responseType == typeid(ISessionMessageResponse) ? " awaits a response" : " ?"));
        lastMessage = message;
        lastOperation = operation;
    }

    std::string name;
    std::shared_ptr<ISessionMessage> lastMessage;
    std::shared_ptr<SessionResponseOperation> lastOperation;
};

// Derives from both interfaces so that one object can come back through either out-parameter of
// AcquireSession and still compare equal to the typed pointer.
class Roster final : public CommandSessionManager::CommandSession, public CommandSessionManager::ISessionAccessor {
public:
    void Close() override {}
    // The action writes its own line, which lets a test see whether listeners were told before or
    // after it ran.
    void Muster(CommandSession::ActionNotification& notification) {
        InvokeAction(notification, [] { journal.emplace_back("muster"); });
    }
};

// A second session type, so that acquiring it has to create a session although a Roster is already
// stored.
class Armoury final : public CommandSessionManager::CommandSession, public CommandSessionManager::ISessionAccessor {
public:
    void Close() override {}
};

// Shows whether the command was tied to a session: one from CreateCommand finds `session` set, one
// from make_shared finds it null.
class Enlist final : public CommandSessionManager::CommandSession::Command {
public:
    void Process() override { journal.push_back(session ? "process in session" : "process alone"); }
};

// A message that is not a command, so sending it adds the sender's line and no "process" line.
class Salute final : public ISessionMessage {};

// A fixed answer without an error code, for calls that need some transport response. The error
// handler in the command test looks for its status 200.
class TransportAnswer final : public ITransportResponse {
public:
    int GetStatusCodeValue() const override { return 200; }
    std::optional<std::string> GetErrorCode() const override { return std::nullopt; }
};

/// Sends REST commands through a client, and answers through the operation.
class RestSender final : public ISessionSender {
public:
    explicit RestSender(std::shared_ptr<RestManager::IClient> restClient) : client(std::move(restClient)) {}

    // A null operation is allowed: the request still goes out, and the callback drops the answer.
    void SendMessage(const std::shared_ptr<ISessionMessage>& message) override { SendMessage(message, nullptr); }
    void SendMessage(const std::shared_ptr<ISessionMessage>& message,
                     const std::shared_ptr<SessionResponseOperation>& operation) override {
        SendMessageReceiveResponse(message, operation, typeid(ISessionMessageResponse));
    }
    // The response type is ignored, since the callback hands every successful answer on as a plain
    // ISessionMessageResponse.
    void SendMessageReceiveResponse(const std::shared_ptr<ISessionMessage>& message,
                                    const std::shared_ptr<SessionResponseOperation>& operation,
                                    std::type_index) override {
        // Casting to a reference throws std::bad_cast for anything but a RestCommand, and
        // dereferencing requires a non-null message, so this sender cannot replace RecordingSender
        // in the other tests.
        const auto& command = dynamic_cast<const CommandSessionManager::CommandSession::RestCommand&>(*message);
        const auto request = client->CreateRequest(command.GetResource(), command.GetMethod());
        for (const auto& [name, value] : command.GetHeaders()) request->AddHeader(name, value);
        for (const auto& [name, value] : command.GetQueryParameters()) request->AddQueryParameter(name, value);
        // The callback captures both shared pointers by value. The answer arrives in a later step,
        // when the caller may have let go of the message and the operation.
        request->Send(
            [message, operation](const std::shared_ptr<RestManager::IResponse>& response) {
                if (!operation) return;
                // Both conditions must hold for success. A 200 that completed goes to OnResponse,
                // while a 409 fails the second condition and goes to OnError.
                if (response->GetStatus() == RestManager::ResponseStatus::Completed &&
                    response->GetStatusCode() < 400) {
                    operation->OnResponse(*message, *response, ISessionMessageResponse());
                } else if (!operation->OnError(*message, *response)) {
                    // Reached when OnError returns false, which it does when no errorHandler is
                    // set or the handler declines.
                    journal.emplace_back("unhandled");
                }
            },
            {});
    }

private:
    std::shared_ptr<RestManager::IClient> client;
};

// Carries one unit name into the journal, a header and a query parameter, so that a single value
// can be followed from Process to the server.
class Report final : public CommandSessionManager::CommandSession::RestCommand {
public:
    explicit Report(std::string unit) : name(std::move(unit)) {}

    void Process() override { journal.push_back("report " + name); }
    std::string GetResource() const override { return "reports"; }
    std::vector<std::pair<std::string, std::string>> GetHeaders() const override { return {{"X-Unit", name}}; }
    std::vector<std::pair<std::string, std::string>> GetQueryParameters() const override { return {{"unit", name}}; }
    RestManager::RequestMethod GetMethod() const override { return RestManager::RequestMethod::Put; }

private:
    std::string name;
};

class CommandSessionTest : public Testing::FrameworkTest {
protected:
    // The journal is emptied before anything can write to it. RestManager is started as well
    // because the REST test creates its client from it.
    CommandSessionTest() {
        journal.clear();
        RegisterTelemetryTypes(Base::GetTypes());
        Base::GetTypes().Add<CampSessions>("CampSessions");
        sessions = StartManagers<CampSessions, RestManager>()->GetManager<CampSessions>();
    }

    Engine::Handle<CampSessions> sessions;
    // The two senders are told apart by identity: GetSender shows which of them a session was
    // created with.
    std::shared_ptr<RecordingSender> first = std::make_shared<RecordingSender>("first");
    std::shared_ptr<RecordingSender> second = std::make_shared<RecordingSender>("second");
};

// Roster is created by the returning form and found by the out-parameter form; Armoury goes the
// other way round. Both forms must therefore share one store.
TEST_F(CommandSessionTest, EitherWayOfAcquiringFindsTheStoredSessionWithItsFirstSender) {
    const auto roster = sessions->AcquireSession<Roster>(first);
    std::shared_ptr<CommandSessionManager::IApplicationCommandSession> application;
    std::shared_ptr<CommandSessionManager::ISessionAccessor> game;
    // The session exists already, so `second` is ignored and the sender from its creation stays.
    sessions->AcquireSession<Roster>(second, application, game);
    EXPECT_EQ(application, roster);
    EXPECT_EQ(game, roster);
    EXPECT_EQ(roster->GetSender(), first);

    sessions->AcquireSession<Armoury>(second, application, game);
    const auto armoury = sessions->AcquireSession<Armoury>(first);
    ASSERT_TRUE(armoury);
    EXPECT_EQ(application, armoury);
    EXPECT_EQ(game, armoury);
    EXPECT_EQ(armoury->GetSender(), second);

    // This form refuses a null sender even though an Armoury session is already stored. The
    // returning form accepts one, as the command test shows.
    EXPECT_THAT([&] { sessions->AcquireSession<Armoury>(nullptr, application, game); },
                Testing::ThrowsWith<Base::NullReferenceError>("Session sender cannot be null, otherwise the session "
                                                              "will not be able to talk to the outside world."));

    // `application` points to the Armoury session by now, so this line and the next remove two
    // different sessions. Only the repeated removal of the same one throws.
    sessions->UnregisterSession(static_cast<const CommandSessionManager::ISessionAccessor&>(*roster));
    EXPECT_NO_THROW(sessions->UnregisterSession(*application));
    EXPECT_THAT([&] { sessions->UnregisterSession(*application); },
                Testing::ThrowsWith<Base::InvalidOperationError>("Cannot unregister session - not registered"));
    // `roster` still owns the old session, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(sessions->AcquireSession<Roster>(second), roster);
}

TEST_F(CommandSessionTest, ACommandRunsLocallyBeforeItsSenderSeesIt) {
    const auto roster = sessions->AcquireSession<Roster>(first);
    // CreateCommand ties the command to the session. SendMessage does not do so for the bare
    // command on the next line, which therefore runs alone.
    roster->SendMessage(roster->CreateCommand<Enlist>());
    roster->SendMessage(std::make_shared<Enlist>());
    roster->SendMessage(std::make_shared<Salute>());
    // A null message is not run, but it still reaches the sender and adds a line of its own.
    roster->SendMessage(nullptr);

    const auto operation = std::make_shared<SessionResponseOperation>();
    operation->completeAction.Connect([](const auto&, const auto&) { journal.emplace_back("complete"); }).Detach();
    operation->responseAction.Connect([](const auto&, const auto&, const auto&) { journal.emplace_back("response"); })
        .Detach();
    roster->SendMessageReceiveResponse<ISessionMessageResponse>(roster->CreateCommand<Enlist>(), operation);
    EXPECT_EQ(first->lastOperation, operation);
    // OnResponse calls responseAction before completeAction, although the test connected them in
    // the opposite order.
    first->lastOperation->OnResponse(*first->lastMessage, TransportAnswer(), ISessionMessageResponse());

    // Without an errorHandler the error counts as unhandled; with one, its return value is passed
    // on.
    EXPECT_FALSE(operation->OnError(Salute(), TransportAnswer()));
    operation->errorHandler = [](const ISessionMessage&, const ITransportResponse& answer) {
        return answer.GetStatusCodeValue() == 200;
    };
    EXPECT_TRUE(operation->OnError(Salute(), TransportAnswer()));

    // Entries one and two belong to the command from CreateCommand, three and four to the bare
    // command, five to the Salute, six to the null message, seven and eight to the awaited
    // command, and the last two to the answer.
    EXPECT_THAT(journal,
                ElementsAre("process in session", "first sends", "process alone", "first sends", "first sends",
                            "first sends", "process in session", "first awaits a response", "response", "complete"));

    // A session may be acquired without a sender here; the failure comes when it first has to
    // send.
    const auto unsent = sessions->AcquireSession<Armoury>(nullptr);
    EXPECT_THROW(unsent->SendMessage(std::make_shared<Salute>()), Base::NullReferenceError);
}

TEST_F(CommandSessionTest, AnActionIsAnnouncedBeforeAndAfterWithTheSameNotification) {
    const auto roster = sessions->AcquireSession<Roster>(first);
    std::vector<const void*> seen;
    // The mode is read while the listener runs, because the same object is changed between the two
    // calls.
    sessions->Listen<CommandSessionManager::CommandSession::ActionNotification>(sessions.Get(), [&](const auto& heard) {
        journal.emplace_back(heard.mode == Mode::Before ? "before" : heard.mode == Mode::After ? "after" : "?");
        seen.push_back(&heard);
    });
    CommandSessionManager::CommandSession::ActionNotification notification;
    roster->Muster(notification);
    EXPECT_THAT(journal, ElementsAre("before", "muster", "after"));
    // Matching addresses prove that the listener got the caller's own notification both times and
    // not a copy. Afterwards its mode is back to Invalid.
    EXPECT_THAT(seen, ElementsAre(&notification, &notification));
    EXPECT_EQ(notification.mode, Mode::Invalid);
}

TEST_F(CommandSessionTest, RestCommandsGoOutThroughASenderAndComeBackThroughTheOperation) {
    Testing::LoopbackServer server;
    const auto client = GetManager<RestManager>()->CreateClient(server.GetUrl(), RestManager::SubSystem::Pylon, false);
    const auto roster = sessions->AcquireSession<Roster>(std::make_shared<RestSender>(client));
    const auto operation = std::make_shared<SessionResponseOperation>();
    // Success alone reaches this handler: the 409 below leaves an "error" line and no "complete"
    // line.
    operation->completeAction
        .Connect([](const auto&, const ITransportResponse& answer) {
            journal.push_back(fmt::format("complete {}", answer.GetStatusCodeValue()));
        })
        .Detach();
    operation->errorHandler = [](const ISessionMessage&, const ITransportResponse& answer) {
        journal.push_back(fmt::format("error {} {}", answer.GetStatusCodeValue(), answer.GetErrorCode().value_or("-")));
        return true;
    };

    server.Serve("/reports", {.body = "{}", .status = 200});
    roster->SendMessage(std::make_shared<Report>("Alpha"), operation);
    // Each report adds two entries, one from Process on sending and one from the operation when
    // the answer arrives, hence 2 here and 4 below. The comma expression sleeps a millisecond and
    // yields false, which gives the network time between steps.
    ASSERT_TRUE(StepUntil(
        [&] { return journal.size() == 2 || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); },
        300));
    // Set up only after the first answer has arrived, so the first request cannot receive the 409.
    // The expected code DUPLICATE comes from the EC header, not from the body.
    server.Serve("/reports", {.body = "late", .status = 409, .headers = {{"EC", "DUPLICATE"}}});
    roster->SendMessage(std::make_shared<Report>("Bravo"), operation);
    ASSERT_TRUE(StepUntil(
        [&] { return journal.size() == 4 || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); },
        300));

    EXPECT_THAT(journal, ElementsAre("report Alpha", "complete 200", "report Bravo", "error 409 DUPLICATE"));
    const auto sent = server.GetRequests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(sent[1].target, "/reports?unit=Bravo");
    // The header was added as "X-Unit" but is looked up in lower case in the server's record.
    EXPECT_EQ(sent[1].headers.at("x-unit"), "Bravo");
}

TEST(NetworkOperation, EachEndingReachesOnlyItsOwnSubscribers) {
    DefaultNetworkOperation<int, std::string> operation;
    std::vector<std::string> heard;
    // Nobody has subscribed yet, and the completion is not replayed to those who subscribe later.
    operation.OnComplete(200, "unheard");
    operation.completeAction.Add(
        [&](const int& status, const std::string& data) { heard.push_back(fmt::format("{} {}", status, data)); });
    operation.timeoutAction.Add([&] { heard.emplace_back("timeout"); });
    operation.OnComplete(201, "roster");
    operation.OnTimeout();
    // Neither this ending nor the cancel has a subscriber, so both pass silently and do not spill
    // over into completeAction or timeoutAction.
    operation.OnIncomplete(206);
    operation.OnCancel();
    EXPECT_THAT(heard, ElementsAre("201 roster", "timeout"));
}

}  // namespace
}  // namespace Quorbit::Networking
