// The program's one random generator: seeded from the clock, values in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    virtual ~Random() = default;
    virtual void Seed() = 0;
    // The next value r, 0 <= r < 1.
    virtual double Next() = 0;
};

class ClockRandom final : public Random {
public:
    void Seed() override;
    double Next() override;

private:
    std::mt19937 engine_;
};

}  // namespace rt
