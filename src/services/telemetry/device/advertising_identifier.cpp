/*
 * Runs each query for the advertising identifier on a game object made for it, under the name the
 * plugin declares for its receiver. Request builds the object and subscribes the listener, Start
 * asks the plugin, and the three answer handlers all end in Complete.
 */
#include "services/telemetry/device/advertising_identifier.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "platform/plugins/advertising_identifier_plugin.h"

namespace Quorbit {

void AdvertisingIdentifier::Describe(Base::TypeBuilder<AdvertisingIdentifier>& type) {
    type.Extends<Engine::Component>()
        .Method("OnAvailable", &AdvertisingIdentifier::OnAvailable)
        .Method("OnLimited", &AdvertisingIdentifier::OnLimited)
        .Method("OnUnavailable", &AdvertisingIdentifier::OnUnavailable)
        .Method("Log", [](AdvertisingIdentifier&, const std::string&) {});
}

bool AdvertisingIdentifier::Request(Completion onComplete) {
    const Engine::Handle<Engine::GameObject> object =
        Engine::GameObject::Create(Platform::IAdvertisingIdentifierPlugin::ReceiverName);
    // In the active scene the object would go with a scene load, and the answer would find no
    // receiver.
    Engine::GetScenes().GetPersistent().Adopt(*object);
    const Engine::Handle<AdvertisingIdentifier> query = object->AddComponent<AdvertisingIdentifier>();
    if (onComplete) query->HasCompleted.Add(query.Get(), std::move(onComplete));
    return true;
}

void AdvertisingIdentifier::Start() {
    Engine::Service<Platform::IAdvertisingIdentifierPlugin>().Request();
}

void AdvertisingIdentifier::Complete(const std::string& identifier, bool trackingEnabled, const std::string& error) {
    // Raised before the destruction, since HasCompleted belongs to a component of that object.
    // OnLimited("x") arrives here as "x", false and an empty error.
    HasCompleted.Raise(identifier, trackingEnabled, error);
    Engine::Destroy(&GetGameObject());
}

}  // namespace Quorbit
