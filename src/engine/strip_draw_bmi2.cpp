// The strip draw's inner loop for processors with BMI1, BMI2 and POPCNT; the build compiles this
// file alone with them (src/CMakeLists.txt). The set of acceptable symbols answers both questions
// of the draw in a few cycles, without a table: its size is a population count, and the symbol
// of rank r is the r-th set bit, deposited by PDEP. That shortens the chain from one entry to
// the next, which is what sets the pace of the draw.
#include <immintrin.h>

#include "engine/strip_draw_kernel.h"

namespace zolbrant::strip_draw {
namespace {

struct Picked {
  std::int32_t id;
  std::uint32_t bit;
};

struct DepositSelect {
  static std::uint32_t Count(std::uint32_t set) {
    return static_cast<std::uint32_t>(_mm_popcnt_u32(set));
  }
  static Picked Pick(std::uint32_t set, std::uint32_t rank) {
    const std::uint32_t bit = _pdep_u32(1u << rank, set);
    return {__builtin_ctz(bit), bit};
  }
};

}  // namespace

int DrawStripWithinBudgetBmi2(Random& rng, ReelStrip& strip, const SymbolCounts& max, int position,
                              std::uint64_t& words, std::uint64_t words_within_budget) {
  return DrawStripWithinBudget<DepositSelect>(rng, strip, max, position, words,
                                              words_within_budget);
}

bool Bmi2Available() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}

}  // namespace zolbrant::strip_draw
