#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "engine/core/fwd.h"

namespace Quorbit {

/// The link that led to this installation, as the store reports it. All of it is outside input.
struct InstallReferrerResult {
    /// The encrypted campaign data that a Facebook advert puts in the link.
    struct FacebookData {
        /// In hexadecimal digits.
        struct SourceData {
            static void Describe(Base::TypeBuilder<SourceData>& type);

            /// The ciphertext, followed by its tag.
            std::string data;
            std::string nonce;
        };

        struct DecodedData {
            static void Describe(Base::TypeBuilder<DecodedData>& type);

            std::string adId;
            std::string adObjectiveName;
            std::string adGroupId;
            std::string adGroupName;
            std::string campaignId;
            std::string campaignName;
            std::string campaignGroupId;
            std::string campaignGroupName;
            std::string accountId;
        };

        static void Describe(Base::TypeBuilder<FacebookData>& type);

        /// Decrypts `source` into `decoded`, which any failure leaves as it was.
        void Decode(const std::string& hexKey);

        SourceData source;
        std::optional<DecodedData> decoded;
    };

    static void Describe(Base::TypeBuilder<InstallReferrerResult>& type);

    /// Fills `parameterMap` and `facebook` from the URL.
    void Decode();
    /// As JSON.
    std::string ToString() const;

    std::string referrerUrl;
    std::int64_t referrerClickTime = 0;
    std::int64_t appInstallTime = 0;
    bool instantExperienceLaunched = false;
    Base::OrderedMap<std::string, std::string> parameterMap;
    std::optional<FacebookData> facebook;
};

}  // namespace Quorbit
