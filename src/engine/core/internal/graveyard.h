#pragma once

#include <memory>
#include <vector>

#include "engine/core/fwd.h"

namespace Engine {

/// Objects on their way out: those to destroy at the end of the frame, and the memory to free after it.
class Graveyard {
public:
    void DestroyLater(Handle<Object> object) { condemned.push_back(object); }
    void DestroyCondemned();

    void Keep(std::unique_ptr<Base::Tracked> ended) { buried.push_back(std::move(ended)); }
    void FreeMemory();

private:
    std::vector<Handle<Object>> condemned;
    std::vector<std::unique_ptr<Base::Tracked>> buried;
};

}  // namespace Engine
