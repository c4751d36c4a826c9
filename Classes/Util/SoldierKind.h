#pragma once
// Soldier types repeat their pictures every 12: types 13 to 24 look like 1 to 12.

namespace SoldierKind {

constexpr int kKinds = 12;

// (type - 1) mod 12 + 1 with the remainder of signed division, as the pictures are numbered, so
// 0 and most negative types fall below 1. Computed wide, so the lowest type cannot overflow.
constexpr int wrap(int type) { return static_cast<int>((static_cast<long long>(type) - 1) % kKinds + 1); }

} // namespace SoldierKind
