#pragma once
// Market tests: the building-dialog city (205030 at x 30, y 205; union 12) with a market
// (building 21) of the level a test asks for, the city's gold and resources set per test, the
// replies of "store/market.json" (building states, three pages of offers out of 25, sell data,
// city trades), the market's strings and a recorder of the requests sent.

#include <string>
#include <vector>

#include "CityDialog/CityDialogFixture.h"
#include <json/json.h>

#include "ui/Widget.h"

class MarketDialog;
class TradeWithUserPanel;

namespace varnhelm::test {

class MarketFixture : public CityDialogFixture {
protected:
    static constexpr int kMarketId = 21;
    static constexpr const char* kMarketFile = "store/market.json";

    void SetUp() override;

    // The market in the store at that level (0 is being built).
    void setMarketLevel(int level);
    void setCityResources(double gold, double food, double wood, double rock, double iron);
    // Opens the dialog as a tap on the market does, and lets it open.
    MarketDialog* openMarket();
    // The players' tab on the UI layer, prepared, its first page slid in.
    TradeWithUserPanel* addUserPanel();
    void addToScene(engine::ui::Widget* widget);
    // Steps past a page's slide.
    void slide();
    // A finished touch on the owner's button, then two frames.
    template <class T> void click(T* owner, engine::ui::Widget* button) {
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(button, nullptr);
        owner->onButtonClick(button, engine::ui::TouchEventType::ENDED);
        step(2);
    }
    static std::string lastToast();
    static void clearToasts();
    // The requests of the pair sent since the last take, with their fields.
    std::vector<std::string> sentOf(const std::string& typeAndAction);
    // An error reply of the pair, fed through the real pipeline.
    void refuse(const std::string& type, const std::string& action, int ret);
    // A reply of "store/market.json", fed through the real pipeline.
    void feedMarket(const std::string& name);
    // A city trade record for the replies tests make.
    static Json::Value trade(int id, int cid, int state, long long start, long long end);
    long long nowSeconds();
    // Whole seconds pass on the clock and the frames.
    void pass(int seconds);
};

} // namespace varnhelm::test
