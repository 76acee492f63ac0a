#pragma once

namespace Quorbit {

/// Something that is ended on purpose. Disposal is a state: the object stays for whoever still holds it.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

}  // namespace Quorbit
