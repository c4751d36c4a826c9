#pragma once
// Decorative randomness of the buildings: a Mersenne twister seeded from lrand48 on its first
// draw, so a test that seeds lrand48 and calls reseedOnNextUse gets the same puffs every run.

#include <random>

class DecorRandom {
public:
    // A real in [low, high).
    float random(float low, float high);
    // The next draw seeds the twister again from lrand48.
    void reseedOnNextUse() { m_seeded = false; }

private:
    std::mt19937 m_engine;
    bool m_seeded = false;
};
