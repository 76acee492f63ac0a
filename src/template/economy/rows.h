#pragma once

#include <vector>

#include "engine/core/fwd.h"

namespace Template {

/// Rows of the balance sheet, in sheet order.
template <class Row>
using Rows = std::vector<Engine::Handle<Row>>;

}  // namespace Template
