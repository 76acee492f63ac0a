#pragma once

#include "engine/render/model/part_reader.h"
#include "engine/render/model/shapes.h"

namespace Engine {

/// The faces of the primitive that a part names ("box", "cylinder", ...). Throws FormatError when it names none.
Shapes::Faces ReadPrimitive(PartReader& part);

}  // namespace Engine
