// A Random that hands out a scripted sequence and counts what was drawn.
#pragma once

#include <stdexcept>
#include <vector>

#include "runtime/random.h"

class ScriptedRandom final : public rt::Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}

    void Seed() override { ++seeds; }
    double Next() override
    {
        if (drawn >= values_.size()) {
            throw std::logic_error("more values drawn than scripted");
        }
        return values_[drawn++];
    }
    void Append(std::vector<double> more) { values_.insert(values_.end(), more.begin(), more.end()); }

    std::size_t drawn = 0;
    int seeds = 0;

private:
    std::vector<double> values_;
};

// The value that makes floor(11 r) give kind k.
inline double KindDraw(int k) { return (k + 0.5) / 11.0; }
