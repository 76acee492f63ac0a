#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/type_builder.h"
#include "engine/core/machine/logger.h"
#include "framework/data/json/boxed_value.h"
#include "framework/data/json/jsonic_contexts.h"
#include "framework/data/json/type_tags.h"

namespace Quorbit::Json {

/// Turns whatever has a Describe or a Codec into JSON text and back. Use BoxedValue where the type is not fixed.
namespace JsonicHelper {

using CustomContractResolver = Json::CustomContractResolver;
using ScriptableObjectContractResolver = Json::ScriptableObjectContractResolver;

namespace Detail {
using Writer = std::function<Base::Json(Base::WriteContext&)>;
using Reader = std::function<void(const Base::Json&, Base::ReadContext&)>;

/// Empty for a type that is not one of the named collections.
template <class T>
std::string_view GetCollectionName() {
    if constexpr (TaggedCollection<T>) {
        return BoxedValue::TypeNameOf<T>();
    } else {
        return {};
    }
}

std::string Write(const JsonSerializerSettings& settings, std::string_view collectionName, bool indented,
                  const Writer& write);
void Read(const JsonSerializerSettings& settings, std::string_view collectionName, std::string_view text,
          const Reader& read);
}  // namespace Detail

template <std::derived_from<CustomContractResolver> Resolver = CustomContractResolver>
JsonSerializerSettings CreateJsonSerializerSettings(bool includePrivateVariables, JsonTypeHandling typeHandling) {
    return {includePrivateVariables, typeHandling, std::make_shared<Resolver>()};
}

/// Errors pass to the caller. Any thread may write a value that holds no assets.
template <class T>
std::string SerialiseObject(const T& object, const JsonSerializerSettings& settings, bool indented = false) {
    return Detail::Write(settings, Detail::GetCollectionName<T>(), indented,
                         [&](Base::WriteContext& context) { return Base::Codec<T>::Write(object, context); });
}

template <class T>
std::string SerialiseObject(const T& object, bool includePrivateVariables, JsonTypeHandling typeHandling,
                            bool indented = false) {
    return SerialiseObject(object, CreateJsonSerializerSettings(includePrivateVariables, typeHandling), indented);
}

/// None for a blank text and for "null". Errors pass to the caller without being logged, so any thread may read a value
/// that holds no assets.
template <class T>
std::optional<T> ParseObject(std::string_view text, const JsonSerializerSettings& settings) {
    std::optional<T> result;
    Detail::Read(
        settings, Detail::GetCollectionName<T>(), text,
        [&](const Base::Json& json, Base::ReadContext& context) { result = Base::ReadValue<T>(json, context); });
    return result;
}

/// The same on the main thread: an error is logged, and then either thrown again or answered with none.
template <class T>
std::optional<T> DeserialiseObject(std::string_view text, const JsonSerializerSettings& settings,
                                   bool rethrowException) {
    try {
        return ParseObject<T>(text, settings);
    } catch (...) {
        Engine::LogException(std::current_exception());
        if (rethrowException) throw;
        return std::nullopt;
    }
}

template <class T>
std::optional<T> DeserialiseObject(std::string_view text, bool includePrivateVariables, JsonTypeHandling typeHandling,
                                   bool rethrowException) {
    return DeserialiseObject<T>(text, CreateJsonSerializerSettings(includePrivateVariables, typeHandling),
                                rethrowException);
}

/// The helper as an object, for callers that keep their settings.
class JsonicHelperObject {
public:
    explicit JsonicHelperObject(JsonSerializerSettings chosen = {}) : settings(std::move(chosen)) {}

    template <class T>
    std::string SerialiseObject(const T& object, bool indented = false) const {
        return JsonicHelper::SerialiseObject(object, settings, indented);
    }
    template <class T>
    std::optional<T> DeserialiseObject(std::string_view text, bool rethrowException) const {
        return JsonicHelper::DeserialiseObject<T>(text, settings, rethrowException);
    }

private:
    JsonSerializerSettings settings;
};

}  // namespace JsonicHelper
}  // namespace Quorbit::Json
