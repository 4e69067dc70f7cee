#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one seeded generator. The mapping to a range is our own, so the
// same seed gives the same numbers with every standard library.
class Random {
 public:
  static void seed(std::uint32_t value);
  static std::uint32_t currentSeed();
  // Uniform in the closed range [low, high].
  static int intInRange(int low, int high);
  // A seed for a private generator (particle emitters), derived without touching
  // the game's sequence.
  static std::uint32_t deriveSeed();

  static std::uint32_t uniformBelow(std::mt19937& generator, std::uint32_t bound);

 private:
  static std::mt19937& generator();
};

}  // namespace engine
