#pragma once

#include <exception>

#include "engine/core/fwd.h"

namespace Engine {

/// Counts an exception that the engine caught and prints it to standard error, with the object's path if there is one.
void ReportError(const std::exception_ptr& error, const Object* source = nullptr);

/// Runs game code on the engine's behalf: an exception abandons that call alone.
template <class Call>
void Guard(const Object* source, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportError(std::current_exception(), source);
    }
}

}  // namespace Engine
