#pragma once

#include "framework/runtime/fwd.h"

namespace Quorbit {

/// Work under way that its caller may stop. Held by shared_ptr, so it can still be asked after it has ended.
class IHandle {
public:
    virtual ~IHandle() = default;

    /// Whether there was anything to cancel.
    virtual bool Cancel() = 0;
};

/// A node in a tree of asset loads; also known as AssetManager::IHandle.
class IAssetLoadHandle : public IHandle {
public:
    /// Its own load has ended, and so has every load started under it.
    virtual bool IsFinalised() const = 0;
};

}  // namespace Quorbit
