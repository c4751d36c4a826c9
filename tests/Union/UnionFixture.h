#pragma once
// Union screen tests: the city-bar fixture (logged-in store, requests recorded, layout paths
// watched) with the union screens' strings, and replies of the union module fed through the
// real handlers.

#include <string>

#include "CityBars/CityBarsFixture.h"

namespace varnhelm::test {

class UnionFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    // A ("Union", action) reply with these members.
    std::shared_ptr<AppMessage> unionReply(const std::string& action, const std::string& members) {
        return reply("Union", action, members);
    }
    // The most recent toast's text, or "".
    std::string lastToast();
    // The requests sent since the last call, only those of the pair.
    std::vector<std::string> sentOf(const std::string& typeAndAction);
};

} // namespace varnhelm::test
