#pragma once

namespace Base {
class TypeRegistry;
}

namespace Quorbit {

/// Analytics and its controllers.
void RegisterTelemetryTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
