#pragma once
// Leaderboard and public card tests: the city-bar fixture (logged-in store with Ann, uid 501, in
// union 12 "Wolves"; requests recorded; layout paths watched; toasts shown as the game shows
// them) with the screens' strings.

#include "Union/UnionFixture.h"

namespace varnhelm::test {

// The union fixture's helpers (data(), lastToast(), sentOf()) with these screens' strings.
class SocialCardsFixture : public UnionFixture {
protected:
    void SetUp() override;
};

} // namespace varnhelm::test
