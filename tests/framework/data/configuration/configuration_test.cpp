/*
 * Loads the two runtime configurations from JSON content and checks which defaults survive and how
 * the link scheme and product identifiers are put together.
 */
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/configuration/runtime_iap_configuration.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using ConfigurationTest = Testing::FrameworkTest;

TEST_F(ConfigurationTest, WhatTheFileLeavesOutKeepsItsDefault) {
    // Asking before the content exists gives an empty handle, and that answer must not stick,
    // since the same call succeeds once the file is added.
    EXPECT_FALSE(RuntimeConfiguration::GetInstance());
    AddContent("configuration/runtimeconfiguration", R"({
        "type": "RuntimeConfiguration", "deepLinkSchemePrefix": "Boot", "deepLinkIdentifier": "CAMP",
        "singular": { "androidMode": "Enabled" }, "experimentDefaults": { "advertInterval": 30, "gameDefaults": {} } })");

    const auto configuration = RuntimeConfiguration::GetInstance();
    // Prefix and identifier are joined and lowercased: "Boot" and "CAMP" give "bootcamp".
    EXPECT_EQ(configuration->GetDeepLinkScheme(), "bootcamp");
    EXPECT_EQ(configuration->singular.androidMode, RuntimeConfiguration::SingularConfiguration::AndroidMode::Enabled);
    EXPECT_EQ(configuration->experimentDefaults.advertInterval, 30);
    EXPECT_EQ(configuration->experimentDefaults.advertBlockTime, 60);
}

TEST_F(ConfigurationTest, ProductIdsStartWithThePrefixOrElseTheApplication) {
    AddContent("configuration/runtimeiapconfiguration",
               R"({ "type": "RuntimeIapConfiguration", "iapList": [{ "suffix": "noads", "type": "NoAds" }] })");

    const auto configuration = RuntimeIapConfiguration::GetInstance();
    const auto& iap = configuration->iapList.at(0);
    EXPECT_EQ(iap.type, RuntimeIapConfiguration::Iap::IapType::NoAds);
    // The file sets no prefix, so the application's identifier stands in front of the suffix.
    EXPECT_EQ(configuration->GetIapIdentifier(iap), "games.bootcamp.noads");
    // The identifier is put together on each call, so a prefix set later takes effect at once.
    configuration->iapPrefix = "shop";
    EXPECT_EQ(configuration->GetIapIdentifier(iap), "shop.noads");
}

}  // namespace
}  // namespace Template
