#pragma once

#include "engine/render/model/part_reader.h"
#include "engine/render/model/shapes.h"

namespace Engine {

/// The faces of the primitive that a part names ("box", "cylinder", ...). Throws FormatError when it names none. With
/// a tolerance above 0, in the part's own units, round shapes have only as many sides as keep them that close to
/// their true outline, and narrower bevels and roundings are left off.
Shapes::Faces ReadPrimitive(PartReader& part, float tolerance = 0.0f);

}  // namespace Engine
