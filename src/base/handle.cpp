/*
 * Raises the errors of Handle outside its template, so base/handle.h need not include
 * base/errors.h.
 */
#include "base/handle.h"

#include "base/errors.h"

namespace Base {

void ThrowDeadHandle(bool wasSet) {
    throw NullReferenceError(wasSet ? "The object has been destroyed" : "The reference is not set");
}

void ThrowInvalidHandleCast() {
    throw InvalidCastError("The object is not of the expected class");
}

}  // namespace Base
