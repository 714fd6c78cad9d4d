#pragma once
#include <cmath>
#include <cstdint>

namespace zolbrant {

// Fixed-point money: a signed count of 1/10000 units, so 0.02 is raw 200.
struct Currency {
  std::int64_t raw = 0;

  static constexpr std::int64_t kScale = 10000;
  static Currency FromRaw(std::int64_t r) { return Currency{r}; }
  // Rounds half away from zero to the nearest 1/10000.
  static Currency FromDouble(double v) {
    return Currency{static_cast<std::int64_t>(std::llround(v * static_cast<double>(kScale)))};
  }
  double ToDouble() const { return static_cast<double>(raw) / static_cast<double>(kScale); }
  friend bool operator==(Currency, Currency) = default;
};

}  // namespace zolbrant
