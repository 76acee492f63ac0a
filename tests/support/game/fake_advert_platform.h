/*
 * Stands in for an advert network by keeping its state in public members that the test reads and
 * sets. An advert moves from requests to loaded to displays as RequestAd, Load, DisplayAd and
 * EndDisplay are called. Nothing completes by itself: callbacks are stored or handed back, and the
 * test decides when to run them.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/monetisation/adverts/advert_platform.h"

namespace Testing {

/// An advert network that does what the test tells it. It keeps the callbacks of each request and display, so that a
/// test can answer them, from any thread, when it likes.
class FakeAdvertPlatform : public Quorbit::Utilities::Adverts::IAdvertPlatform {
public:
    using AdType = Quorbit::Utilities::Adverts::AdType;
    using BannerPosition = Quorbit::Utilities::Adverts::BannerPosition;

    // The two outcomes of one RequestAd, of which the test runs the one it wants.
    struct Request {
        Action complete;
        FailedAction failed;
    };

    // The callback is neither kept nor run; the return value and IsInitialised already report
    // success.
    bool Initialise(Quorbit::Utilities::Adverts::AdvertManager&, const Ids&, std::function<void(bool)>) override {
        return true;
    }
    bool IsInitialised() const override { return true; }
    void Update() override {}
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }
    void ShowDebugger() override { calls.push_back("ShowDebugger"); }
    void SetUserId(const std::string&) override {}
    void SetSegment(bool, double, const std::string&) override {}
    void AddTestDevice(Quorbit::Utilities::Adverts::AdTestDeviceType, const std::string&) override {}

    std::optional<bool> IsGdprApplicable() const override { return gdprApplicable; }
    bool GetGdprAgeConfirmed() const override { return ageConfirmed; }
    void SetGdprAgeConfirmed(bool confirmed) override { ageConfirmed = confirmed; }
    bool GetGdprConsentGiven() const override { return consentGiven; }
    void SetGdprConsentGiven(bool given) override { consentGiven = given; }
    bool GetCcpaDoNotSell() const override { return doNotSell; }
    void SetCcpaDoNotSell(bool value) override { doNotSell = value; }
    // Held until the test runs it, as if the player had finished the consent form. A second
    // request replaces the first.
    void RequestGdprConsent(Action onComplete) override { consentFlow = std::move(onComplete); }

    bool IsAdOfTypeSupported(AdType type) const override { return !unsupported.contains(type); }
    bool IsAdOfTypeRequested(AdType type) const override { return requests.contains(type); }
    bool HasAdOfType(AdType type) const override { return loaded.contains(type); }
    // The cap is looked up by placement but the callback is kept by type. With "spin" in capped, a
    // query for "spin" stores onUncapped and gives true; for a placement not in capped, the
    // callback is dropped.
    bool IsAdOfTypeCapped(AdType type, const std::string& placement, Action onUncapped) override {
        if (!capped.contains(placement)) return false;
        uncapped[type] = std::move(onUncapped);
        return true;
    }
    bool DisplayingAdOfType(AdType type) const override { return displays.contains(type); }
    bool HidingAdOfType(AdType) const override { return false; }
    void RequestAd(AdType type, Action complete, FailedAction failed) override {
        // One request is kept for each type, so another of the same type replaces callbacks not
        // yet taken by Load.
        requests[type] = {std::move(complete), std::move(failed)};
    }
    void DisplayAd(AdType type, DisplayActions actions, const std::string& placement) override {
        calls.push_back("DisplayAd " + placement);
        // A shown advert is used up: HasAdOfType turns false here, and stays so until another
        // request has been loaded.
        loaded.erase(type);
        displays[type] = std::move(actions);
    }
    void HideAd(AdType type, bool hidden) override {
        // Only noted in calls. DisplayingAdOfType does not change, and HidingAdOfType stays false.
        calls.push_back(std::string(hidden ? "Hide " : "Show ") + Base::NameOf(type));
    }
    void CloseAd(AdType) override {}

    BannerPosition GetBannerPosition() const override { return bannerPosition; }
    void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
    void SetBannerPlacement(const std::string&) override {}
    float GetBannerHeight() const override { return bannerHeight; }

    /// Loads the advert of an outstanding request, and hands back its callbacks for the test to answer.
    Request Load(AdType type) {
        // Throws std::out_of_range when no request of that type is outstanding. The state changes
        // before the test runs a callback, so code that requests again from within it finds the
        // old request gone and the advert loaded.
        Request request = std::move(requests.at(type));
        requests.erase(type);
        loaded.insert(type);
        return request;
    }
    /// Ends a display's bookkeeping, and hands back its callbacks.
    DisplayActions EndDisplay(AdType type) {
        // Throws when that type is not on display. The display is gone before its callbacks run,
        // so DisplayingAdOfType is already false inside them.
        DisplayActions actions = std::move(displays.at(type));
        displays.erase(type);
        return actions;
    }

    // Empty means that the platform gives no answer on whether GDPR applies.
    std::optional<bool> gdprApplicable;
    bool ageConfirmed = false;
    bool consentGiven = false;
    bool doNotSell = false;
    float bannerHeight = 60;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    std::set<AdType> unsupported;
    // Placements, not types.
    std::set<std::string> capped;
    std::map<AdType, Request> requests;
    std::set<AdType> loaded;
    std::map<AdType, DisplayActions> displays;
    // Filled by capped queries. The test runs one to report that the cap has lifted, after taking
    // the placement out of capped itself.
    std::map<AdType, Action> uncapped;
    Action consentFlow;
    // In order, such as "Pause", "DisplayAd spin" and "ShowDebugger". Requests and consent
    // settings are not noted here.
    std::vector<std::string> calls;
};

}  // namespace Testing
