/*
 * Gives objects their ids and types, and ends them in stages. Destroy condemns an object,
 * DestroyCondemned ends it through DestroyImmediate, and what Bury hands to the Graveyard keeps
 * its memory until FreeMemory.
 */
#include "engine/core/object.h"

#include "engine/core/errors.h"
#include "engine/core/internal/graveyard.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/services.h"

namespace Engine {
namespace {

struct ObjectIds {
    std::uint64_t last = 0;
};

}  // namespace

Object::Object() : id(++Shared<ObjectIds>().last) {
    GetLifetime();  // Begun now, so that ending it cannot be missed.
}

Object* Object::MakeObject(const Base::TypeInfo& exactType) {
    const Base::Instance made = exactType.Create();
    auto* object = static_cast<Object*>(made.AddressAs(Base::TypeOf<Object>()));
    if (!object) {
        delete made.As<Object>();
        throw Base::InvalidOperationError("A Describe of '{}' or of a base lacks its Extends", exactType.GetName());
    }
    // Null until here, so a constructor must not call GetType.
    object->type = &exactType;
    return object;
}

Base::Instance Object::GetInstance() const {
    // The cast to void gives the address of the most derived object, which is what the exact type
    // describes.
    return {const_cast<void*>(dynamic_cast<const void*>(this)), type};
}

bool Object::CallMethod(std::string_view name, const Base::Json& argument) {
    const Base::MethodInfo* method = type->FindMethod(name);
    if (!method) return false;
    Base::ReadContext context;
    method->invoke(GetInstance(), argument, context);
    return true;
}

void Object::Bury(std::unique_ptr<Object> object) {
    object->EndLifetime();
    Service<Graveyard>().Keep(std::move(object));
}

void Destroy(Handle<Object> object) {
    if (object) Service<Graveyard>().DestroyLater(object);
}

void Destroy(Handle<Object> object, float delay) {
    // Holds a handle and tests it again when the time comes, since the object may have gone by
    // then.
    if (object) Service<Scheduler>().CallAfter(*object, delay, [object] { Destroy(object); });
}

void DestroyImmediate(Handle<Object> object) {
    if (object && !object->beingDestroyed) object->DestroyNow();
}

void Graveyard::DestroyCondemned() {
    // By index: what is destroyed may condemn more.
    for (std::size_t i = 0; i < condemned.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because condemning more may move the list's elements.
        const Handle<Object> object = condemned[i];
        Guard(object.Get(), [&] { DestroyImmediate(object); });
    }
    condemned.clear();
}

void Graveyard::FreeMemory() {
    while (!buried.empty()) {
        // Moved out before the pop, so the destructor runs when the list is whole again and may
        // bury more.
        const std::unique_ptr<Base::Tracked> last = std::move(buried.back());
        buried.pop_back();
    }
}

}  // namespace Engine
