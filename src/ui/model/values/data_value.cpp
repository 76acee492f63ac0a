/*
 * Supplies the untemplated parts of the slots: the throw for reading an unassigned one, and the
 * test that tells a slot's long JSON form from a bare value.
 */
#include "ui/model/values/data_value.h"

namespace Quorbit::Ui {

void ThrowValueNotSet() {
    throw Base::InvalidOperationError(
        "Value has not been set. Either use the element's default value or check the value of 'Assigned' to see is a "
        "value is set");
}

bool IsLongSlotForm(const Base::Json& json, bool hasShaderName) {
    if (!json.IsObject()) return false;
    bool isLong = false;
    const std::string* otherKey = nullptr;
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "shared" || key == "constant" || (hasShaderName && key == "shaderName")) {
            isLong = true;
        } else {
            otherKey = &key;
        }
    }
    // An object with just "x" is left as a bare value; "x" beside "shared" throws.
    if (isLong && otherKey) throw Base::FormatError("unknown field '{}'", *otherKey);
    return isLong;
}

}  // namespace Quorbit::Ui
