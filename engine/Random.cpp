/*
 * Draws the game's numbers from one shared mt19937 and derives separate seeds for private
 * generators. The seed and the derivation count are function-local statics, so they exist before
 * their first use. seed() resets both along with the generator, which makes the drawn numbers and
 * the derived seeds repeat.
 */
#include "engine/Random.h"

namespace engine {
namespace {

constexpr std::uint32_t kDefaultSeed = 20261222u;

std::uint32_t& seedValue() {
  static std::uint32_t value = kDefaultSeed;
  return value;
}

std::uint32_t& derivedCount() {
  static std::uint32_t count = 0;
  return count;
}

}  // namespace

std::mt19937& Random::generator() {
  static std::mt19937 engine(kDefaultSeed);
  return engine;
}

void Random::seed(std::uint32_t value) {
  seedValue() = value;
  derivedCount() = 0;
  generator().seed(value);
}

std::uint32_t Random::currentSeed() { return seedValue(); }

std::uint32_t Random::uniformBelow(std::mt19937& gen, std::uint32_t bound) {
  if (bound <= 1) return 0;
  // Rejection sampling keeps every value equally likely.
  const std::uint32_t limit = static_cast<std::uint32_t>((0x100000000ull / bound) * bound - 1);
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(gen());
    // With bound 6 the limit is 4294967291: the four values above it are drawn again, since they
    // would favour remainders 0 to 3.
    if (value <= limit) return value % bound;
  }
}

int Random::intInRange(int low, int high) {
  if (high <= low) return low;
  // Widened first, so high - low cannot overflow int; 1 to 6 gives span 6.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low + 1);
  return static_cast<int>(static_cast<std::int64_t>(low) + uniformBelow(generator(), span));
}

std::uint32_t Random::deriveSeed() {
  // splitmix-style mixing of (seed, count)
  std::uint64_t z = (static_cast<std::uint64_t>(seedValue()) << 32) + (++derivedCount());
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

}  // namespace engine
