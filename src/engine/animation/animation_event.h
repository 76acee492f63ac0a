#pragma once

#include <string>

#include "base/codec.h"

namespace Engine {

/// For receivers that pass a clip's event on: a described method may take this in place of the event's text.
struct AnimationEvent {
    std::string stringParameter;
};

}  // namespace Engine

template <>
struct Base::Codec<Engine::AnimationEvent> : Base::ValueCodec<Engine::AnimationEvent> {
    static void Read(Engine::AnimationEvent& event, const Json& json, ReadContext&) {
        event.stringParameter = json.IsNull() ? std::string() : json.AsString();
    }
};
