// The clock-seeded generator behind rt::Random.
#include "runtime/random.h"

#include <chrono>

namespace rt {

void ClockRandom::Seed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

double ClockRandom::Next()
{
    // 53 random bits over 2^53: never 1.0, which uniform_real_distribution can round up to.
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

}  // namespace rt
