#pragma once
// Our own 48-bit linear congruential generator, so every host draws the same sequence:
// x' = 0x5DEECE66D·x + 0xB mod 2^48; a seed s sets x = (s << 16) | 0x330E; a draw is bits 47..17.

namespace engine {

void srand48(long seed);
// 0 .. 2^31 − 1.
long lrand48();

} // namespace engine
