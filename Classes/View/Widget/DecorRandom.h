#pragma once
// Decorative randomness of the city and world scenes. Reals come from a Mersenne twister seeded
// from lrand48 on its first draw, integers straight from lrand48, so a test that seeds lrand48
// (and calls reseedOnNextUse) gets the same puffs, shines and clouds every run.

#include <random>

class DecorRandom {
public:
    // An integer between a and b inclusive, in either order.
    static int randomIntBetween(int a, int b);
    // A real in [low, high).
    float randomFloatBetween(float low, float high);
    // The next draw seeds the twister again from lrand48.
    void reseedOnNextUse() { m_seeded = false; }

private:
    std::mt19937 m_engine;
    bool m_seeded = false;
};
