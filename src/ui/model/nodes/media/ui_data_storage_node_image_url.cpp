/*
 * Fetches a picture from an address and shows it as a texture this node owns, with an optional
 * cache folder in between. SetUrl asks the cache for a file, OnFileGranted chooses between that
 * file and the network, and OnRequestCompleted shows the result and gives the file back. The
 * pending grant, the file and the request are members, so Cancel can stop a load at any of these
 * steps.
 */
#include "ui/model/nodes/media/ui_data_storage_node_image_url.h"

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/utilities/helpers/handle_helper.h"
#include "platform/encoding/url.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodeImageUrl::Describe(Base::TypeBuilder<UiDataStorageNodeImageUrl>& type) {
    using Self = UiDataStorageNodeImageUrl;
    type.Extends<UiDataStorageNodeRawImage>()
        .Field("imageUrl", &Self::imageUrl)
        .Field("cacheFolder", &Self::cacheFolder);
}

void UiDataStorageNodeImageUrl::SetUrl(const std::string& url) {
    if (imageUrl.IsAssigned() && imageUrl.GetValue() == url) return;
    imageUrl.SetValue(url);
    // Ends the earlier load before the new one takes over the same members.
    Cancel();
    if (!cacheFolder.IsAssigned()) return Await(Engine::WebRequest::Get(url));

    handle = GetCacheManager()->GetPath(cacheFolder.GetValue(), url,
                                        [self = Engine::Handle(this), url](const auto& granted) {
                                            // The grant may come after this node is gone; the file
                                            // is then disposed of here, as no node is left to do
                                            // it.
                                            self ? self->OnFileGranted(granted, url) : granted->Dispose();
                                        });
}

void UiDataStorageNodeImageUrl::Unset() {
    Cancel();
    Show(nullptr);
    imageUrl.Unset();
}

Engine::Handle<Cache::CacheManager> UiDataStorageNodeImageUrl::GetCacheManager() const {
    return GetManager()->GetCacheManager();
}

void UiDataStorageNodeImageUrl::OnShutdown() {
    Cancel();
    // A texture that was assigned from elsewhere is not owned, so it is left in place.
    if (ownTexture) Show(nullptr);
    UiDataStorageNodeRawImage::OnShutdown();
}

void UiDataStorageNodeImageUrl::OnFileGranted(std::shared_ptr<Cache::IFilePath> granted, const std::string& url) {
    handle.reset();
    file = std::move(granted);
    if (!file->Exists()) return Await(Engine::WebRequest::Get(url));
    Await(Engine::WebRequest::GetLocalFile(::Platform::Url::FromFile(file->GetPath().GetAsString()).ToString()));
}

void UiDataStorageNodeImageUrl::Await(std::shared_ptr<Engine::WebRequest> started) {
    request = std::move(started);
    request->Completed.Add(this, &UiDataStorageNodeImageUrl::OnRequestCompleted);
}

void UiDataStorageNodeImageUrl::OnRequestCompleted(Engine::WebRequest& completed) {
    // Empties the member yet keeps the request alive, since completed is only a reference to it.
    const auto keptForTheCall = std::exchange(request, nullptr);
    const Engine::Handle<Engine::Texture> picture = completed.CreateTexture();
    // Only a download that gave a picture is written; one read from the local file is already
    // there.
    if (file && picture && !completed.GetOptions().localFile)
        std::exchange(file, nullptr)->WriteAndDispose(completed.GetBytes());
    // Still set after a local read or a download without a picture, so it is released unwritten.
    if (file) std::exchange(file, nullptr)->Dispose();
    Show(picture);
}

void UiDataStorageNodeImageUrl::Show(Engine::Handle<Engine::Texture> picture) {
    if (const auto previous = std::exchange(ownTexture, picture)) Engine::Destroy(previous);
    // A null picture unsets the value, so a failed load leaves no earlier picture behind.
    picture ? texture.SetValue(picture) : texture.Unset();
}

void UiDataStorageNodeImageUrl::Cancel() {
    Helper::HandleHelper::CancelAndMakeDefault(handle);
    if (const auto stopped = std::exchange(request, nullptr)) {
        // Handlers go first, so that Abort cannot call back into OnRequestCompleted.
        stopped->Completed.Clear();
        stopped->Abort();
    }
    if (file) std::exchange(file, nullptr)->Dispose();
}

}  // namespace Quorbit::Ui
