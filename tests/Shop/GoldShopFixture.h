#pragma once
// Gold shop tests: the city-bar fixture (logged-in store with Ann, uid 501; requests recorded;
// layout paths watched) with the shop's strings, the platform store's purchase recorded, packs
// as JSON, and the shop opened as its openers open it.

#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "common/ReplyFeeder.h"

class MoneyShopDialog;

namespace engine::ui {
class Widget;
}

namespace varnhelm::test {

class GoldShopFixture : public CityBarsFixture {
public:
    // A "moneyShopList" entry; extra members (",\"expireTime\":5") are appended as given.
    static std::string packJson(int id, int uiType, int extraGoods, const std::string& extra = "");

protected:
    void SetUp() override;

    // Whole seconds of the game clock.
    long long second();
    // Shown and slid in: its first request is taken from the record.
    MoneyShopDialog* openShop();
    // A "getPayInfo" reply with these packs and, when not empty, this "nextReward".
    void payInfo(const std::vector<std::string>& packs, const std::string& nextReward = "");
    // The widget on the running scene, so its schedules run.
    void addToScene(engine::ui::Widget* widget);
    // Frames of one second each.
    void seconds(int count) { step(count, 1.f); }
    // The "getPayInfo" requests sent since the last call (other requests are dropped too).
    int reloads();
    // The product ids handed to the platform store, in order.
    static std::vector<std::string> purchases();
};

} // namespace varnhelm::test
