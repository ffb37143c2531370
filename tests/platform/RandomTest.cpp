/*
 * Checks the ranges, evenness and repeatability of Random, whose draws come from one shared
 * generator. The fixture seeds it before each test, so results depend neither on the order of the
 * tests nor on chance. Integer ranges leave out their maximum while float ranges include both
 * ends. Tests of repeatability seed again and compare whole sequences, including those drawn
 * inside a SeededScope.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace platform {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Seed(12345); }
};

TEST_F(RandomTest, IntRangesStayInsideAndReachEveryValue) {
  struct Case {
    int min;
    int max;
  };
  // The maximum is excluded, so {0, 1} can only give 0. The last two ranges touch the limits of
  // int, where careless arithmetic would overflow.
  const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {-5, -2}, {-3, 4}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
      int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // The widest range has 7 values, so 1000 draws should reach each of them.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
  }
}

// This range is wider than an int can count. About 500 of the 1000 draws should be negative, and
// the bounds leave 100 either way.
TEST_F(RandomTest, FullIntRangeCoversBothSigns) {
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative += value < 0;
  }
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

TEST_F(RandomTest, EmptyIntRangeGivesMinWithoutDrawing) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, -3), 5);
  // Drawn after the two empty ranges. It equals the first draw after seeding again only if those
  // calls used up nothing.
  const int afterEmpty = Random::Range(0, 1000000);
  Random::Seed(12345);
  EXPECT_EQ(Random::Range(0, 1000000), afterEmpty);
}

TEST_F(RandomTest, WideIntRangeIsUnbiased) {
  // Over 3 * 2^30 values a modulo of 32 random bits would pick the lowest third half of the time.
  const int min = INT_MIN;
  // Worked out in 64 bits because 3 * 2^30 does not fit in an int, though the result, 2^30, does.
  const int max = static_cast<int>(std::int64_t{INT_MIN} + 3 * (std::int64_t{1} << 30));
  const std::int64_t lowestThirdEnd = std::int64_t{min} + (std::int64_t{1} << 30);
  const int draws = 30000;
  int lowest = 0;
  for (int i = 0; i < draws; ++i) lowest += Random::Range(min, max) < lowestThirdEnd;
  EXPECT_NEAR(static_cast<double>(lowest) / draws, 1.0 / 3.0, 0.02);
}

TEST_F(RandomTest, FloatRangesStayInsideTheClosedRangeInEitherOrder) {
  struct Case {
    float a;
    float b;
  };
  // Includes reversed ends, a range whose width overflows a float, and one with a single value.
  const Case cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {-2.5f, -1.0f}, {0.1f, 0.7f}, {-FLT_MAX, FLT_MAX}, {3.0f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
    const float low = std::fmin(c.a, c.b);
    const float high = std::fmax(c.a, c.b);
    for (int i = 0; i < 1000; ++i) {
      float value = Random::Range(c.a, c.b);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
    }
  }
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
  // A range a few floats wide makes the ends as likely as any value in between.
  const float low = 1.0f;
  // Three steps up from 1 give a range of exactly four floats.
  const float high = std::nextafter(std::nextafter(std::nextafter(low, 2.0f), 2.0f), 2.0f);
  std::set<float> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(low, high));
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(*seen.begin(), low);
  EXPECT_EQ(*seen.rbegin(), high);
}

TEST_F(RandomTest, FloatRangeSpreadsEvenly) {
  const int draws = 20000;
  int buckets[4] = {};
  for (int i = 0; i < draws; ++i) {
    float value = Random::Range(-1.0f, 3.0f);
    // Adding 1 maps the range to 0 to 4. A draw of exactly 3 would land in bucket 4, so it is held
    // to 3.
    ++buckets[std::min(3, static_cast<int>(std::floor(value + 1.0f)))];
  }
  for (int count : buckets) EXPECT_NEAR(count, draws / 4, draws / 40);
}

// Mixes integers, floats and identifiers, so a comparison covers each kind of draw and the order
// between them.
std::vector<std::string> DrawMixedSequence() {
  std::vector<std::string> drawn;
  for (int i = 0; i < 20; ++i) {
    drawn.push_back(std::to_string(Random::Range(-100, 100)));
    drawn.push_back(std::to_string(Random::Range(0.0f, 1.0f)));
    drawn.push_back(Random::NewIdentifier());
  }
  return drawn;
}

TEST_F(RandomTest, SameSeedRepeatsTheSequence) {
  Random::Seed(7);
  const std::vector<std::string> first = DrawMixedSequence();
  Random::Seed(7);
  EXPECT_EQ(DrawMixedSequence(), first);
  Random::Seed(8);
  EXPECT_NE(DrawMixedSequence(), first);
}

TEST_F(RandomTest, ASeededScopeDrawsFromItsSeedAndLeavesTheSharedDrawsAsTheyWere) {
  Random::Seed(7);
  const std::vector<std::string> untouched = DrawMixedSequence();
  Random::Seed(8);
  const std::vector<std::string> fromEight = DrawMixedSequence();

  Random::Seed(7);
  Random::Range(0, 100);  // a scope draws the same wherever the shared draws stand
  {
    Random::SeededScope scope(8);
    EXPECT_EQ(DrawMixedSequence(), fromEight);
  }
  // Seeded again so that the scope opens at the start of the shared sequence. After it closes, the
  // draws must match the untouched ones from the first value on.
  Random::Seed(7);
  {
    Random::SeededScope scope(8);
    DrawMixedSequence();
  }
  EXPECT_EQ(DrawMixedSequence(), untouched);
}

TEST_F(RandomTest, IdentifiersAreWellFormedAndDistinct) {
  // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID.
  const std::regex format("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string id = Random::NewIdentifier();
    ASSERT_TRUE(std::regex_match(id, format)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace platform
