/*
 * Covers two queries that a platform plugin answers by sending text to a named object: the install
 * referrer and the advertising identifier. A referrer answer is JSON whose link is split into
 * parameters, handed to the listener and stored in the preferences, where later starts find it
 * without asking the plugin. Campaign data inside the link stays encrypted until it is decoded
 * with a key. The tests start a query, step the engine and then deliver the plugin's answers by
 * hand.
 */
#include "services/telemetry/device/install_referrer.h"

#include "engine/core/machine/preferences.h"
#include "platform/encoding/cryptography.h"
#include "platform/encoding/url.h"
#include "services/telemetry/cryptography/cryptal.h"
#include "services/telemetry/device/advertising_identifier.h"
#include "services/telemetry/register_types.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Plugin answers are addressed to the object by this name, so it has to match the name the query
// gives its object.
constexpr const char* ReferrerObject = "QuorbitInstallReferrer";
constexpr const char* Key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

/// A campaign's data as an advert puts it in the link: AES-GCM under `Key` with a 16-byte nonce.
std::string FacebookContent(const std::string& plaintext) {
    // Serves only to turn the hex key into bytes.
    Cryptal keyText;
    keyText.SetHexKey(Key);
    const Platform::Bytes key = *keyText.GetKey();
    const Platform::Bytes nonce(16, 9);
    // Cryptal's Encrypt would put the nonce in front of the ciphertext; here the nonce travels in
    // a JSON field of its own.
    const Platform::Bytes encrypted =
        Platform::EncryptAesGcm(Platform::ToBytes(plaintext), {.key = key, .nonce = nonce});
    return fmt::format(R"({{"source":{{"data":"{}","nonce":"{}"}}}})", Platform::ToHex(encrypted),
                       Platform::ToHex(nonce));
}

// The link is inserted without JSON escaping, so callers must pass text free of quotes and
// backslashes. Campaign data has to go through EscapeUrlText first.
std::string Answer(const std::string& referrerUrl) {
    return fmt::format(R"({{"referrerUrl":"{}","referrerClickTime":1700000000,"appInstallTime":1700000100,)"
                       R"("instantExperienceLaunched":true}})",
                       referrerUrl);
}

class InstallReferrerTest : public Testing::FrameworkTest {
protected:
    InstallReferrerTest() { RegisterTelemetryTypes(Base::GetTypes()); }

    // The listener captures the fixture and appends to `heard`, so an answer restored from the
    // preferences shows up there after the step.
    void Activate() {
        InstallReferrer::Activate([this](InstallReferrer::Result result) { heard.push_back(std::move(result)); });
        Step();
    }

    std::vector<InstallReferrer::Result> heard;
};

TEST(InstallReferrerResultTest, SplitsTheLinkIntoParameters) {
    InstallReferrer::Result result;
    result.referrerUrl = "utm_source=a&&utm_medium=b=c&=d&utm_term=%20x&utm_source=e%26f";
    result.Decode();
    // The empty part, the part with two equals signs and the part without a name are dropped, and
    // the later utm_source replaces the first. Escapes are resolved after splitting, so %26 yields
    // "e&f" and does not start a new parameter.
    EXPECT_THAT(result.parameterMap, ElementsAre(Pair("utm_source", "e&f"), Pair("utm_term", " x")));
    EXPECT_FALSE(result.facebook);

    // Unescaped, these are a lone brace, null and an array. None is a JSON object, and each must
    // leave `facebook` empty without throwing.
    for (const char* unreadable : {"utm_content=%7B", "utm_content=null", "utm_content=%5B1%5D"}) {
        result.referrerUrl = unreadable;
        result.Decode();
        EXPECT_FALSE(result.facebook) << unreadable;
    }
}

TEST(InstallReferrerResultTest, DecryptsTheCampaignOnlyWithTheRightKey) {
    InstallReferrer::Result result;
    result.referrerUrl =
        "utm_content=" +
        Platform::EscapeUrlText(FacebookContent(R"({"ad_id":"6","campaign_name":"Spring","account_id":"42","x":1})"));
    result.Decode();
    ASSERT_TRUE(result.facebook);
    InstallReferrer::Result::FacebookData& data = *result.facebook;
    EXPECT_EQ(data.source.nonce, "09090909090909090909090909090909");

    // In turn: a key one byte short, a character that is not hex, a well-formed key that fails the
    // tag, and an odd number of digits. None may throw or produce a result.
    for (const std::string& wrong : {std::string(Key).substr(2), std::string(Key).replace(0, 1, "g"),
                                     std::string(Key).replace(0, 1, "f"), std::string("abc")}) {
        data.Decode(wrong);
        EXPECT_FALSE(data.decoded) << wrong;
    }
    data.Decode(Key);
    ASSERT_TRUE(data.decoded);
    EXPECT_EQ(data.decoded->adId, "6");
    EXPECT_EQ(data.decoded->campaignName, "Spring");
    EXPECT_EQ(data.decoded->accountId, "42");

    // A later failure keeps what was decoded.
    data.source.data.back() = data.source.data.back() == '0' ? '1' : '0';
    // The last digit was swapped for a different one whatever it was, so this call cannot pass the
    // tag check even with the right key.
    data.Decode(Key);
    EXPECT_TRUE(data.decoded);
}

TEST_F(InstallReferrerTest, TheFirstAnswerIsDecodedAndKeptForLaterStarts) {
    Activate();
    EXPECT_EQ(installReferrerPlugin.activations, 1);
    AnswerFromPlugin(ReferrerObject, "OnSetup", "0");
    const std::string url = "utm_source=ads&utm_content=" + Platform::EscapeUrlText(FacebookContent("{}"));
    const std::string answer = Answer(url);
    AnswerFromPlugin(ReferrerObject, "OnGet", answer);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].referrerClickTime, 1700000000);
    EXPECT_EQ(heard[0].appInstallTime, 1700000100);
    EXPECT_TRUE(heard[0].instantExperienceLaunched);
    EXPECT_EQ(heard[0].parameterMap.size(), 2U);
    EXPECT_TRUE(heard[0].facebook);
    // The plugin's text is stored word for word, not in decoded form.
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString(InstallReferrer::ResultKey), answer);

    StartNewRun();
    ProvideRecordingServices();
    heard.clear();
    Activate();
    // The count stays at 1 because the stored answer is used and the plugin is not asked again.
    EXPECT_EQ(installReferrerPlugin.activations, 1);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].referrerUrl, url);
    // A restored result carries the link but has not been split; code that needs the parameters
    // has to call Decode itself.
    EXPECT_THAT(heard[0].parameterMap, IsEmpty());
    EXPECT_FALSE(heard[0].facebook);
    EXPECT_EQ(heard[0].ToString(), answer);
}

TEST_F(InstallReferrerTest, AnUnreadableAnswerIsNeitherHeardNorKept) {
    Activate();
    // An empty text, a truncated object, an array, and an object whose time is a word instead of a
    // number.
    for (const char* unreadable : {"", "{", "[1]", R"({"referrerClickTime":"soon"})"}) {
        AnswerFromPlugin(ReferrerObject, "OnGet", unreadable);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Engine::Service<Engine::Preferences>().HasKey(InstallReferrer::ResultKey));
    TakeErrors();

    // So the next start asks again, and a good answer still comes through.
    Activate();
    // Nothing was stored, so the plugin is activated a second time.
    EXPECT_EQ(installReferrerPlugin.activations, 2);
    AnswerFromPlugin(ReferrerObject, "OnGet", Answer("utm_source=b"));
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(InstallReferrerTest, AFailedSetupDropsTheListener) {
    // The last value tells whether the listener survives. Code 0 keeps it, and so does text that
    // is no number; " 1 " is read as 1 despite the spaces and drops it.
    for (const auto& [method, text, keeps] :
         {std::tuple("OnSetup", "0", true), std::tuple("OnSetup", "soon", true), std::tuple("OnSetup", " 1 ", false),
          std::tuple("OnSetup", "2", false), std::tuple("OnDisconnect", "gone", false),
          std::tuple("OnError", "broken", false)}) {
        heard.clear();
        Activate();
        AnswerFromPlugin(ReferrerObject, method, text);
        // A good answer follows in every case, so an empty `heard` can only mean that the listener
        // is gone.
        AnswerFromPlugin(ReferrerObject, "OnGet", Answer(""));
        EXPECT_EQ(heard.size(), keeps ? 1U : 0U) << method << " " << text;
        // Without this clean-up, the answer stored by a case that keeps its listener would be
        // heard at once in the next round and spoil its count.
        Engine::DestroyImmediate(Find(ReferrerObject));
        Engine::Service<Engine::Preferences>().DeleteKey(InstallReferrer::ResultKey);
    }
}

class AdvertisingIdentifierTest : public Testing::FrameworkTest {
protected:
    AdvertisingIdentifierTest() { RegisterTelemetryTypes(Base::GetTypes()); }
};

TEST_F(AdvertisingIdentifierTest, EachAnswerCompletesOnceAndEndsTheQuery) {
    // The expected text is identifier, tracking flag and error. OnUnavailable delivers its text as
    // the error, which leaves the identifier empty; the other two end in a blank because their
    // error is empty.
    for (const auto& [method, expected] :
         {std::pair("OnAvailable", "ab12 true "), std::pair("OnLimited", "ab12 false "),
          std::pair("OnUnavailable", " false ab12")}) {
        std::vector<std::string> heard;
        EXPECT_TRUE(AdvertisingIdentifier::Request([&](const std::string& id, bool tracking, const std::string& error) {
            heard.push_back(fmt::format("{} {} {}", id, tracking, error));
        }));
        // Request only prepares the query; the plugin is asked during the next step.
        EXPECT_EQ(advertisingIdentifierPlugin.requests, 0);
        Step();
        EXPECT_EQ(advertisingIdentifierPlugin.requests, 1);
        // A log message must not complete the query.
        AnswerFromPlugin("AdvertisingIdentifier", "Log", "asking");
        EXPECT_THAT(heard, IsEmpty());

        // The query outlives a change of scene.
        LoadObjects("[]");
        AnswerFromPlugin("AdvertisingIdentifier", method, "ab12");
        // The repeated answer must not reach the callback again.
        AnswerFromPlugin("AdvertisingIdentifier", method, "ab12");
        EXPECT_THAT(heard, ElementsAre(expected)) << method;
        EXPECT_THROW(Find("AdvertisingIdentifier"), Base::Error);
        // The counter would otherwise carry over and break the check for 0 in the next round.
        advertisingIdentifierPlugin.requests = 0;
    }
}

}  // namespace
}  // namespace Quorbit
