#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/type_builder.h"
#include "engine/core/fwd.h"

namespace Engine {

/// The base of scene objects, components and assets. The engine makes and owns them; everyone else holds a Handle.
/// Their memory is freed between frames, so `this` outlasts any hook, even one that destroys its own object.
class Object : public Base::Tracked {
public:
    static void Describe(Base::TypeBuilder<Object>&) {}

    /// Never reused.
    std::uint64_t GetId() const { return id; }
    virtual const std::string& GetName() const = 0;
    /// Where the object is, for reports: "Camp/Gate/Barrier".
    virtual std::string GetPath() const = 0;

    const Base::TypeInfo& GetType() const { return *type; }
    /// This object, for access to its described fields.
    Base::Instance GetInstance() const;

    /// Calls a described method; false when the class has none of that name.
    bool CallMethod(std::string_view name, const Base::Json& argument = {});

    /// True from the moment its destruction begins.
    bool IsBeingDestroyed() const { return beingDestroyed; }

protected:
    Object();

    /// Runs once the fields of the whole file or copy are set, before any other hook, also on templates and inactive
    /// objects. An error thrown here is reported as a mistake in the content.
    virtual void OnAfterDeserialise() {}

    /// Makes an object of a described class. The caller has checked that the class is a T.
    template <class T>
    static std::unique_ptr<T> Make(const Base::TypeInfo& exactType) {
        return std::unique_ptr<T>(static_cast<T*>(MakeObject(exactType)));
    }

    /// Ends the object now, and frees it between frames.
    static void Bury(std::unique_ptr<Object> object);

    const Base::TypeInfo* type = nullptr;
    bool beingDestroyed = false;

private:
    friend void DestroyImmediate(Handle<Object> object);
    friend class ContentReader;
    friend class Copier;
    friend class Resources;

    static Object* MakeObject(const Base::TypeInfo& exactType);
    virtual void DestroyNow() = 0;

    std::uint64_t id;
};

/// Destroys a scene object with everything below it, a component or an asset at the end of the frame. None is ignored.
void Destroy(Handle<Object> object);
/// The same, once that much scaled time has passed.
void Destroy(Handle<Object> object, float delay);
void DestroyImmediate(Handle<Object> object);

}  // namespace Engine
