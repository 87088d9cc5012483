// The random generator: determinism for a fixed seed, inclusive ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <vector>

#include "runtime/random.h"

namespace {

using rt::Random;

// Checks that equal seeds give equal sequences and that each kind of range keeps its ends. The
// helper makes four different calls per round, so a comparison of its results covers real and
// whole numbers together. Each draw moves the generator on, so a sequence can be repeated only
// after reseeding.
std::vector<double> draws(Random& r, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.random(100));
        out.push_back(double(r.irandom(1000)));
        out.push_back(r.randomRange(-5, 5));
        out.push_back(double(r.irandomRange(-50, 50)));
    }
    return out;
}

TEST(Random, AFixedSeedGivesTheSameNumbers) {
    Random a, b;
    a.fixSeed(12345);
    b.fixSeed(12345);
    EXPECT_EQ(draws(a, 200), draws(b, 200));

    Random c;
    c.fixSeed(12346);
    // b has already moved on by 200 rounds; it is reseeded so that both sequences start from the
    // beginning and differ only by seed.
    b.fixSeed(12345);
    EXPECT_NE(draws(b, 50), draws(c, 50));
}

// Once fixSeed has been called, randomize goes back to that seed instead of picking a new one.
TEST(Random, RandomizeWithAFixedSeedStartsOver) {
    Random r;
    r.fixSeed(7);
    auto first = draws(r, 20);
    r.randomize();
    EXPECT_EQ(draws(r, 20), first);
    r.setSeed(99);  // setSeed does not undo the fixed seed for later reseeds
    auto other = draws(r, 20);
    EXPECT_NE(other, first);
    r.randomize();
    EXPECT_EQ(draws(r, 20), first);
}

TEST(Random, SetSeedIsDeterministic) {
    Random a, b;
    a.setSeed(42);
    b.setSeed(42);
    EXPECT_EQ(draws(a, 50), draws(b, 50));
}

TEST(Random, UnfixedRandomizeDiffers) {
    Random r;
    r.randomize();
    auto a = draws(r, 10);
    r.randomize();
    EXPECT_NE(draws(r, 10), a);  // 2^-64-ish odds of a false failure
}

// The numbers for a seed are ours, not the standard library's: pin them so a
// change to the distributions shows up.
TEST(Random, PinnedSequenceForSeed1) {
    Random r;
    r.setSeed(1);
    EXPECT_EQ(r.next(), 2469588189546311528ULL);  // std::mt19937_64 itself, seeded with 1
    // next() used up the first number, so the seed is set again before each pinned check.
    r.setSeed(1);
    std::vector<long> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.irandom(9));
    EXPECT_EQ(got, (std::vector<long>{8, 2, 0, 6, 4, 9, 8, 5}));
    r.setSeed(1);
    // The same first raw number scaled to 0..1: 2469588189546311528 / 2^64 is about 0.133877.
    EXPECT_DOUBLE_EQ(r.random(1), 0.13387664401253263);
}

TEST(Random, IrandomIsInclusive) {
    Random r;
    r.fixSeed(3);
    std::map<long, int> seen;
    for (int i = 0; i < 4000; ++i) {
        long v = r.irandom(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 4u);
    for (const auto& [v, n] : seen) EXPECT_GT(n, 800) << v;  // about 1000 each
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.irandom(0), 0);
    // A negative bound turns the range round: -2 up to and including 0.
    std::set<long> neg;
    for (int i = 0; i < 500; ++i) neg.insert(r.irandom(-2));
    EXPECT_EQ(neg, (std::set<long>{-2, -1, 0}));
}

TEST(Random, IrandomRangeIsInclusiveEitherWay) {
    Random r;
    r.fixSeed(4);
    std::set<long> seen, swapped;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(r.irandomRange(-2, 2));
        swapped.insert(r.irandomRange(2, -2));
    }
    EXPECT_EQ(seen, (std::set<long>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(swapped, seen);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.irandomRange(5, 5), 5);
    // The count of values here is one more than an unsigned long can hold. Any result is valid, so
    // there is nothing to compare.
    long big = r.irandomRange(LONG_MIN, LONG_MAX);  // the whole range, no overflow
    (void)big;
}

TEST(Random, RealRangesAreHalfOpen) {
    Random r;
    r.fixSeed(5);
    // Start beyond the opposite ends so that the first draw replaces both.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 10000; ++i) {
        double v = r.random(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        double w = r.randomRange(-3, 4);
        ASSERT_GE(w, -3);
        ASSERT_LT(w, 4);
        lo = std::min(lo, w);
        hi = std::max(hi, w);
    }
    EXPECT_LT(lo, -2.9);
    EXPECT_GT(hi, 3.9);
    // An empty half-open range returns its start.
    EXPECT_EQ(r.random(0), 0);
    EXPECT_EQ(r.randomRange(2, 2), 2);
}

TEST(Random, ChooseCoversEveryItem) {
    Random r;
    r.fixSeed(6);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(r.choose({10, 20, 30}));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    EXPECT_EQ(r.choose({7}), 7);
    // An empty list yields 0.
    EXPECT_EQ(r.choose(std::initializer_list<int>{}), 0);
}

}  // namespace
