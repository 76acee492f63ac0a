#pragma once

#include <utility>

#include "base/errors.h"

namespace Quorbit::Pattern {

/// Something that counts its holders.
class IReferenceCount {
public:
    virtual ~IReferenceCount() = default;

    virtual int GetReferenceCount() const = 0;
    virtual void Acquire() = 0;
    /// Throws InvalidOperationError when nobody holds it.
    virtual void Release() = 0;
};

/// A value with a count of its holders. Nothing happens when the count reaches zero.
template <class Data>
class ReferenceCount final : public IReferenceCount {
public:
    explicit ReferenceCount(Data data = {}) : data(std::move(data)) {}

    Data& GetData() { return data; }
    const Data& GetData() const { return data; }

    int GetReferenceCount() const override { return referenceCount; }
    void Acquire() override { ++referenceCount; }
    void Release() override {
        if (referenceCount == 0) {
            throw Base::InvalidOperationError("Reference count is already 0, cannot release any more.");
        }
        --referenceCount;
    }

private:
    Data data;
    int referenceCount = 0;
};

}  // namespace Quorbit::Pattern
