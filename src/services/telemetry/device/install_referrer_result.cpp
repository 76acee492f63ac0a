/*
 * Turns a referrer link into parameters and, when it carries a Facebook campaign, into decrypted
 * campaign details. This takes two steps: the result's Decode needs no key and finds the encrypted
 * source, then FacebookData's Decode needs the key and fills `decoded`. Unreadable content yields
 * none in the first step and changes nothing in the second.
 */
#include "services/telemetry/device/install_referrer_result.h"

#include "base/text.h"
#include "framework/data/json/jsonic_helper.h"
#include "platform/encoding/url.h"
#include "services/telemetry/cryptography/cryptal.h"

namespace Quorbit {
namespace {

using Data = InstallReferrerResult::FacebookData;

/// The referrer and what it carries come from outside: what cannot be read is none, and is not logged.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        // ParseObject reports bad text by throwing, which the catch turns into none;
        // DeserialiseObject would log the outside text.
        return Json::JsonicHelper::ParseObject<T>(
            text, Json::JsonicHelper::CreateJsonSerializerSettings(false, Json::JsonTypeHandling::Auto));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void Data::SourceData::Describe(Base::TypeBuilder<SourceData>& type) {
    type.Field("data", &SourceData::data).Field("nonce", &SourceData::nonce);
}

void Data::DecodedData::Describe(Base::TypeBuilder<DecodedData>& type) {
    // These strings are the keys of the decrypted JSON, so they must keep their spelling:
    // adgroup_id has one underscore, campaign_group_id has two.
    type.Field("ad_id", &DecodedData::adId)
        .Field("ad_objective_name", &DecodedData::adObjectiveName)
        .Field("adgroup_id", &DecodedData::adGroupId)
        .Field("adgroup_name", &DecodedData::adGroupName)
        .Field("campaign_id", &DecodedData::campaignId)
        .Field("campaign_name", &DecodedData::campaignName)
        .Field("campaign_group_id", &DecodedData::campaignGroupId)
        .Field("campaign_group_name", &DecodedData::campaignGroupName)
        .Field("account_id", &DecodedData::accountId);
}

void Data::Describe(Base::TypeBuilder<FacebookData>& type) {
    // `decoded` is not registered, so a link cannot supply it in clear; it comes from decryption
    // alone.
    type.Field("source", &FacebookData::source);
}

void Data::Decode(const std::string& hexKey) {
    try {
        Cryptal cryptal(Cryptal::DefaultKeyBitSize, Cryptal::DefaultMacBitSize, Cryptal::DefaultNonceBitSize);
        cryptal.SetHexMessage(source.data);
        // With a nonce set, Decrypt does not look for one in the message, which is then ciphertext
        // and tag only. For 40 hexadecimal digits of data, that is 20 bytes: 4 of ciphertext and
        // the 16-byte tag.
        cryptal.SetHexNonce(source.nonce);
        // Its errors may quote the key, so they end here.
        cryptal.SetHexKey(hexKey);
        cryptal.Decrypt();
        // Parsed into a local first, so plaintext that is not the expected JSON does not wipe an
        // earlier `decoded`.
        if (std::optional<DecodedData> read = TryParse<DecodedData>(cryptal.GetTextMessage()))
            decoded = std::move(read);
    } catch (const std::exception&) {
        // A campaign that cannot be read leaves what was known.
    }
}

void InstallReferrerResult::Describe(Base::TypeBuilder<InstallReferrerResult>& type) {
    type.Field("referrerUrl", &InstallReferrerResult::referrerUrl)
        .Field("referrerClickTime", &InstallReferrerResult::referrerClickTime)
        .Field("appInstallTime", &InstallReferrerResult::appInstallTime)
        .Field("instantExperienceLaunched", &InstallReferrerResult::instantExperienceLaunched);
}

void InstallReferrerResult::Decode() {
    parameterMap = {};
    for (const std::string& piece : Base::Split(referrerUrl, '&')) {
        const std::vector<std::string> parts = Base::Split(piece, '=');
        // Pieces without exactly one name and one value are skipped: "a=1&b&c=2=3" keeps only a.
        if (parts.size() != 2 || parts[0].empty()) continue;
        // Unescaped only after both splits, so an escaped '&' or '=' inside a value does not cut
        // it.
        parameterMap.Set(parts[0], Platform::UnescapeUrlText(parts[1]));
    }
    // Also discards an earlier `decoded`, so FacebookData's Decode has to be called again after
    // this.
    facebook.reset();
    if (const std::string* content = parameterMap.Find("utm_content")) facebook = TryParse<FacebookData>(*content);
}

std::string InstallReferrerResult::ToString() const {
    return Json::JsonicHelper::SerialiseObject(*this, false, Json::JsonTypeHandling::Auto);
}

}  // namespace Quorbit
