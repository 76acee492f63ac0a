#pragma once

#include "base/handle.h"

namespace Base {
template <class T>
class TypeBuilder;
class TypeInfo;
class TypeRegistry;
}  // namespace Base

/// For headers that only store handles to engine objects.
namespace Engine {

using Base::Handle;

class Asset;
class AsyncOperation;
class Component;
class GameObject;
class Object;
class Routine;
class Scene;
class Transform;

}  // namespace Engine
