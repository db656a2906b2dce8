#pragma once
// Seeded random numbers. One generator per world, so a run is the same for the same seed.

#include <cstdint>

namespace morva {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }
  uint64_t next();

 private:
  uint64_t state_[4];
};

}  // namespace morva
