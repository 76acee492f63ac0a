/*
 * Writes a bitmask as text; no bits give an empty string.
 */
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_bitmask_enumeration.h"

namespace Quorbit::Ui {

std::string CreateBitmaskString(std::uint32_t bits, const Base::EnumInfo& flags) {
    std::string names;
    // Shifting out the top bit leaves 0, which ends the loop.
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
        if (bits & bit) names.append(names.empty() ? "" : ",").append(flags.NameOf(bit));
    }
    return names;
}

}  // namespace Quorbit::Ui
