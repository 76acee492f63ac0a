#include "base/payment.h"

#include <limits>

#include <gtest/gtest.h>

namespace Base {
namespace {

/// Every purchase asks this. The economy never keeps a balance that is not a finite number, so no purchase reaches
/// one; should one arise, it pays for nothing, whatever the price.
TEST(Payment, OnlyAFiniteBalanceOfAtLeastThePricePays) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double balance;
        double price;
        bool pays;
    } cases[] = {
        {10, 10, true},          {10, 9.5, true},       {9.99, 10, false},           {0, 0, true},
        {-1, -2, true},          {10, NaN, false},      {10, Infinity, false},       {NaN, 10, false},
        {NaN, -Infinity, false}, {Infinity, 10, false}, {Infinity, Infinity, false}, {-Infinity, -Infinity, false},
    };
    for (const auto& [balance, price, pays] : cases) {
        EXPECT_EQ(CanPay(balance, price), pays) << balance << " for " << price;
    }
}

}  // namespace
}  // namespace Base
