#pragma once

#include <cmath>

namespace Base {

/// Whether a balance pays a price. A balance that is not a finite number pays for nothing.
inline bool CanPay(double balance, double price) {
    return std::isfinite(balance) && balance >= price;
}

}  // namespace Base
