/*
 * Puts a market into the data store, opens its dialog or a lone players' panel, and feeds replies,
 * clock time and touches to it. Tests set the level and the resources first, then open, then read
 * labels, toasts or recorded requests. Replies go in through the feeder and are followed by two
 * frames, so their effect can be checked at once. The request recorder and the toast list are
 * shared state that reading or clearing empties.
 */
#include "Shop/MarketFixture.h"

#include <cmath>

#include "Core/GameController.h"

#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Scene/SceneFixture.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Shop/MarketDialog.h"
#include "View/Shop/TradeWithUserPanel.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

// Tests compare labels and toasts with these texts, so a change here changes what they expect.
// Placeholders are filled by the code under test: a limit of 100000 gives "Over the limit of
// 100000".
constexpr const char* kStrings = R"({
  "common_building_level": "%s Lv.%d",
  "common_building_tab_info": "Info",
  "market_tab_tradewithuser": "Players",
  "market_tab_tradewithmerchant": "Merchant",
  "market_merchant_tab_btn_buy": "Buy",
  "market_merchant_tab_btn_sell": "Sell",
  "market_user_out_of_limit": "Over the limit of %d",
  "market_warning_first_trade_with_merchant_title": "The merchant",
  "market_warning_first_trade_with_merchant": "He takes 100 gold",
  "market_merchant_txt_buy_success": "Bought",
  "market_merchant_txt_sell_success": "Sold",
  "market_choose_a_trade_error": "Choose a trade",
  "market_ui_no_sell_trade": "No offers",
  "market_ui_no_processing_trade": "No trades",
  "market_user_distance": "%s tiles",
  "market_user_process_txt_buying": "Buying",
  "market_user_process_txt_selling": "Selling",
  "market_user_process_txt_waiting": "Waiting"
})";

} // namespace

// The toasts are emptied last, so lastToast cannot return one left from before the test.
void MarketFixture::SetUp() {
    CityDialogFixture::SetUp();
    loadStrings(kStrings);
    ToastManager::installAsToastSink();
    clearToasts();
}

// Changes the record in place if there is one, so repeated calls never add a second market. That
// path raises no event: a test with the dialog open has to report the change itself.
void MarketFixture::setMarketLevel(int level) {
    DataManager* data = DataManager::getInstance();
    if (MemBuilding* market = data->getBuilding(kMarketId)) {
        market->level = level;
        return;
    }
    MemBuilding market;
    market.id = kMarketId;
    market.bid = 13;
    market.cid = data->getCurrentCityId();
    market.level = level;
    market.inner = 1;
    data->addBuilding(market);
}

// The store keeps floats, which hold whole numbers exactly up to 16777216; larger amounts may be
// rounded.
void MarketFixture::setCityResources(double gold, double food, double wood, double rock, double iron) {
    MemCityResource* city = DataManager::getInstance()->getCityResource();
    city->gold = static_cast<float>(gold);
    city->food = static_cast<float>(food);
    city->wood = static_cast<float>(wood);
    city->rock = static_cast<float>(rock);
    city->iron = static_cast<float>(iron);
}

MarketDialog* MarketFixture::openMarket() {
    auto* dialog = dynamic_cast<MarketDialog*>(
        BuildingTaps::openFeatureDialog(MarketDialog::kDialogType, kMarketId, BuildingTaps::TabRule::Standard));
    // Also null when the dialog that opened is of another type, so callers check the result before
    // use.
    if (!dialog) return nullptr;
    // The bound keeps a dialog that never finishes opening from blocking the test.
    stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
    return dialog;
}

void MarketFixture::addToScene(engine::ui::Widget* widget) { subScene()->getUILayer()->addWidget(widget); }

void MarketFixture::slide() { stepFor(0.6); }

// Shows the panel without the dialog around it. It joins the scene before it is prepared, and the
// slide is over when the caller gets it.
TradeWithUserPanel* MarketFixture::addUserPanel() {
    TradeWithUserPanel* panel = TradeWithUserPanel::create();
    if (!panel) return nullptr;
    addToScene(panel);
    panel->prepareShow(kMarketId);
    slide();
    return panel;
}

std::string MarketFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    return toasts.empty() ? "" : toasts.front()->getTextLabel()->getStringValue();
}

void MarketFixture::clearToasts() {
    // The list is read anew each round, because removing a toast changes it.
    ToastManager* toasts = ToastManager::getInstance();
    while (!toasts->getToasts().empty()) toasts->removeToast(toasts->getToasts().front());
}

std::vector<std::string> MarketFixture::sentOf(const std::string& typeAndAction) {
    std::vector<std::string> out;
    // Taking empties the recorder, so requests of other kinds are dropped too and a second call
    // sees only newer ones. The name must end the line or be followed by a space: "Market.buy"
    // does not match "Market.buyFromMerchant {...}".
    for (const std::string& line : sent->take())
        if (line.compare(0, typeAndAction.size(), typeAndAction) == 0 &&
            (line.size() == typeAndAction.size() || line[typeAndAction.size()] == ' '))
            out.push_back(line);
    return out;
}

void MarketFixture::refuse(const std::string& type, const std::string& action, int ret) {
    Json::Value refused;
    refused["type"] = type;
    refused["action"] = action;
    refused["ret"] = ret;
    feedReply(refused);
    step(2);
}

void MarketFixture::feedMarket(const std::string& name) {
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(feedFixture(kMarketFile, name), nullptr) << name;
    step(2);
}

Json::Value MarketFixture::trade(int id, int cid, int state, long long start, long long end) {
    Json::Value record;
    record["id"] = id;
    record["cid"] = cid;
    record["restype"] = 0;
    record["count"] = 1000;
    record["price"] = 0.3;
    record["state"] = state;
    // A trade starting at 1000 was made at 900. The casts pick the 64-bit constructor, as a plain
    // long long can be ambiguous where Json::Int64 is a long.
    record["generateTime"] = Json::Int64(start - 100);
    record["starttime"] = Json::Int64(start);
    record["endtime"] = Json::Int64(end);
    record["originalEndtime"] = Json::Int64(end);
    record["limittime"] = 3600;
    record["unionOnly"] = 0;
    return record;
}

// Goes second by second instead of in one jump, so count-downs get frames at every value. Zero or
// fewer seconds do nothing.
void MarketFixture::pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        GameController::getInstance()->calibrateTimeOffset(nowSeconds() + 1, 0);
        stepFor(1.0);
    }
}

long long MarketFixture::nowSeconds() { return static_cast<long long>(std::floor(now())); }

} // namespace varnhelm::test
