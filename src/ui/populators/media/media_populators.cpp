/*
 * Carries a node's values to a progress bar or image fill, to a mesh material and to a video
 * player. Setup reads the widget's designed state and binds it to the node's slots. From then on
 * the progress and mesh populators write to their targets in Refresh, while the video populator
 * acts when an observed slot changes. Its three slots share one player and one running download,
 * so each change handler aborts the download before it touches the player. A cached address goes
 * straight to PlayCached, or reaches it through the Download routine.
 */
#include "ui/populators/media/media_populators.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/render/material.h"

namespace Quorbit::Ui {

namespace {

/// A player designed with a file name, not an address, has no cached form.
CacheUrl DesignedCacheUrl(const std::string& url) {
    // A FormatError must not escape into BindValues, where it would stop the remaining slots and
    // player events from being bound.
    try {
        return url.empty() ? CacheUrl() : CacheUrl(url);
    } catch (const Base::FormatError&) {
        return {};
    }
}

}  // namespace

void UiProgressPopulator::Describe(Base::TypeBuilder<UiProgressPopulator>& type) {
    using Self = UiProgressPopulator;
    type.Extends<UiPopulatorOf>()
        .Field("progressBar", &Self::progressBar)
        .Field("filledImage", &Self::filledImage)
        .Field("filledQuorbitImage", &Self::filledQuorbitImage)
        .Field("inverted", &Self::inverted)
        .Field("smoothing", &Self::smoothing)
        .Field("smoothingDirection", &Self::smoothingDirection);
}

bool UiProgressPopulator::Setup() {
    // One target is enough; with none, or without a node, setup fails.
    if (!node || (!progressBar && !filledImage && !filledQuorbitImage)) return false;
    // Easing starts from what is on screen. If several targets are set, the first one found here
    // gives the start value, and Refresh then brings them all to the same fill.
    if (progressBar) {
        currentProgress = progressBar->GetProgress();
    } else if (filledImage) {
        currentProgress = filledImage->GetFillAmount();
    } else {
        currentProgress = filledQuorbitImage->GetFillAmount();
    }
    progress = Bind(node->progressValue, currentProgress);
    return true;
}

bool UiProgressPopulator::IsSmoothing(float target) const {
    switch (smoothingDirection) {
        // Only Both tests the share. The one-way cases can do without, as a share of 0 makes pow
        // give 0 in any frame longer than zero, and Refresh then covers the whole distance at
        // once.
        case SmoothingDirection::Both: return smoothing > 0.0f;
        case SmoothingDirection::Positive: return target - currentProgress >= 0.0f;
        case SmoothingDirection::Negative: return target - currentProgress < 0.0f;
    }
    return false;
}

void UiProgressPopulator::Refresh() {
    if (!node) return;
    const float shown = node->GetProgress();
    // Inverted before the direction is chosen, so Positive and Negative refer to the fill as
    // shown: progress rising from 0.3 to 0.4 is a fill falling from 0.7 to 0.6.
    const float target = inverted ? 1.0f - shown : shown;
    if (IsSmoothing(target)) {
        // With smoothing 0.25 and frames of 0.5 s, pow gives 0.5, so a move from 0 to 1 shows 0.5,
        // then 0.75: a quarter is left after one second. The clamp makes a smoothing above 1 stand
        // still instead of moving away from the target.
        const float share = std::clamp(1.0f - std::pow(smoothing, Engine::Time::GetDeltaTime()), 0.0f, 1.0f);
        currentProgress += (target - currentProgress) * share;
    } else {
        currentProgress = target;
    }
    if (progressBar) progressBar->SetProgress(currentProgress);
    if (filledImage) filledImage->SetFillAmount(currentProgress);
    if (filledQuorbitImage) filledQuorbitImage->SetFillAmount(currentProgress);
}

void Ui3dMeshPopulator::Describe(Base::TypeBuilder<Ui3dMeshPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("meshRenderer", &Ui3dMeshPopulator::widget, Base::Required);
}

void Ui3dMeshPopulator::BindValues() {
    const Engine::Handle<Engine::Material> material = widget->GetMaterial();
    // Emptied first, so that binding again keeps no property that the node no longer lists.
    shaderColourValueMap = {};
    for (const auto& [property, slot] : node->GetShaderColourMap()) {
        shaderColourValueMap.Set(property, Bind(*slot, material ? material->GetColor(property) : Base::Color::White));
    }
}

void Ui3dMeshPopulator::Refresh() {
    if (!widget) return;
    const Engine::Handle<Engine::Material> material = widget->GetMaterial();
    // Colours can be bound before there is a material; they are written at the first refresh that
    // finds one.
    if (!material) return;
    for (const auto& [property, colour] : shaderColourValueMap) material->SetColor(property, colour.GetValue());
}

void UiVideoPlayerPopulator::Describe(Base::TypeBuilder<UiVideoPlayerPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("videoPlayer", &UiVideoPlayerPopulator::widget, Base::Required);
}

void UiVideoPlayerPopulator::BindValues() {
    const std::string& designedUrl = widget->GetUrl();
    url = Bind(node->url, designedUrl);
    cacheUrl = Bind(node->cacheUrl, DesignedCacheUrl(designedUrl));
    videoClip = Bind(node->videoClip, widget->GetClip());
    // The player's events can outlast this populator or its node, so the handlers test a handle
    // instead of relying on `this`.
    const auto self = Engine::Handle<UiVideoPlayerPopulator>(this);
    loopPointReached = widget->LoopPointReached.Connect([self] {
        if (self && self->node) self->node->OnVideoEndReached();
    });
    prepareCompleted = widget->PrepareCompleted.Connect([self] {
        if (self && self->node) self->node->OnVideoClipReady();
    });
}

void UiVideoPlayerPopulator::Shutdown() {
    loopPointReached = {};
    prepareCompleted = {};
}

void UiVideoPlayerPopulator::RegisterObservers() {
    const auto self = Engine::Handle<UiVideoPlayerPopulator>(this);
    urlChanged = url.OnDataValueChanged([self](const std::string&, const std::string& newUrl) {
        if (self) self->OnUrlChanged(newUrl);
    });
    cacheUrlChanged = cacheUrl.OnDataValueChanged([self](const CacheUrl&, const CacheUrl& newUrl) {
        if (self) self->OnCacheUrlChanged(newUrl);
    });
    videoClipChanged = videoClip.OnDataValueChanged(
        [self](const Engine::Handle<::Platform::VideoClip>&, const Engine::Handle<::Platform::VideoClip>& newClip) {
            if (self) self->OnVideoClipChanged(newClip);
        });
}

void UiVideoPlayerPopulator::UnregisterObservers() {
    urlChanged = {};
    cacheUrlChanged = {};
    videoClipChanged = {};
    UiWidgetPopulatorOf::UnregisterObservers();
}

void UiVideoPlayerPopulator::OnUrlChanged(const std::string& newUrl) {
    // Comes before the player is touched, so that a download still running for an earlier address
    // is given up in favour of the new source.
    AbortDownload();
    if (!widget) return;
    widget->SetUrl(newUrl);
    // An empty URL is passed on as well, but starts nothing.
    if (!newUrl.empty()) widget->Play();
}

void UiVideoPlayerPopulator::OnVideoClipChanged(Engine::Handle<::Platform::VideoClip> newClip) {
    AbortDownload();
    if (!widget) return;
    widget->SetClip(newClip);
    if (newClip) widget->Play();
}

void UiVideoPlayerPopulator::OnCacheUrlChanged(const CacheUrl& newUrl) {
    AbortDownload();
    if (!widget) return;
    // Empty stops the player, and a complete file plays at once. Otherwise leftovers of an earlier
    // attempt must be cleared first; if that fails, no download starts and the player is left as
    // it was.
    if (newUrl.IsEmpty()) {
        widget->Stop();
    } else if (newUrl.IsComplete()) {
        PlayCached(newUrl);
    } else if (newUrl.ClearIncomplete()) {
        StartRoutine(Download(newUrl));
    }
}

void UiVideoPlayerPopulator::PlayCached(const CacheUrl& cached) {
    widget->SetUrl(cached.GetPath().GetAsString());
    widget->Play();
}

void UiVideoPlayerPopulator::AbortDownload() {
    // Its routine sees it end unsuccessfully, and leaves the partial file for the next attempt to clear.
    if (const auto running = std::exchange(webRequest, nullptr)) running->Abort();
}

// Takes the address by value, because the routine runs on over later frames, when the caller's
// reference may be gone.
Engine::Routine UiVideoPlayerPopulator::Download(CacheUrl address) {
    const auto request = Engine::WebRequest::Download(address.GetUrl(), address.GetDownloadPath().GetAsString());
    webRequest = request;
    while (!request->IsDone()) co_await Engine::NextFrame();
    // The order matters: the file is marked complete only after a successful transfer, and played
    // only once marked. The widget is tested last because it may have gone during the wait.
    if (request->HasSucceeded() && address.MarkComplete() && widget) PlayCached(address);
    // A newer download may have taken the member over in the meantime, and must stay reachable for
    // AbortDownload.
    if (webRequest == request) webRequest = nullptr;
}

}  // namespace Quorbit::Ui
