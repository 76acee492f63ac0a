#include "framework/runtime/diagnostics/unhandled_exception_handler.h"

#include "engine/core/runtime.h"

namespace Quorbit {

UnhandledExceptionHandler::UnhandledExceptionHandler()
    : subscription(Engine::Runtime::Current().ErrorCaught.Connect([](const std::exception_ptr&, const std::string&) {
          // The engine has already printed it.
      })) {}

}  // namespace Quorbit
