/*
 * Sets up goods screen tests: strings, a recorder for guide signals, JSON builders for server
 * records, and a way to open the main goods screen. SetUp() must run before a dialog is opened, as
 * the labels need the strings. The builders are meant to be combined: goodsJson() or offerJson()
 * makes single records and listOf() wraps them in an object that reply() can send.
 */
#include "Shop/GoodsFixture.h"

#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "Service/HandlerHooks.h"
#include "View/Shop/MainGoodsDialog.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {
// The texts hold just the fixed part or the placeholders, and the screens add the values. "Owned:"
// with a count of 5, for example, appears as "Owned: 5".
constexpr const char* kStrings = R"({
  "goods_title": "Goods",
  "goods_txt_shop": "Shop",
  "goods_txt_mine": "Mine",
  "goods_btn_use": "Use",
  "goods_btn_open": "Open",
  "goods_btn_have": "Owned:",
  "goods_btn_buy_and_use": "Buy and use",
  "goods_state_hot": "Hot",
  "goods_state_limit": "Only %d left",
  "goods_state_onsale_count": "-<0>%",
  "goods_special_txt_use": "Use ",
  "game_txt_listview_empty": "Nothing here",
  "movecity_chance_0": "Anywhere",
  "warning_move_city_title": "Move city",
  "warning_normal_move_city_content": "Move <0> to <1>?",
  "warning_advance_move_city_content": "Move <0> to (<1>, <2>)?",
  "nobility_ui_use_good_success": "<0>: <1> for <2>",
  "main_info_change_name_name_notqualify": "Taken",
  "main_info_change_name_name_qualify": "Free"
})";
} // namespace

void GoodsFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    // The handler captures this fixture, so it may run only while the fixture exists. Signals are
    // kept in the order they arrive, repeats included.
    HandlerHooks::guideSignal.install([this](const std::string& name) { signals.push_back(name); });
}

MainGoodsDialog* GoodsFixture::openGoods(int tab, int catalog) {
    MainGoodsDialog* dialog = MainGoodsDialog::create();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    view()->showDialog(dialog);
    // The dialog is shown first and then told its tab and catalog, the same order that open()
    // uses.
    dialog->prepareShow(tab, catalog);
    stepFor(0.6);
    // Answers the pay info request with no members, so the screen is not left waiting for a reply.
    reply("User", "getPayInfo", "");
    return dialog;
}

std::string GoodsFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    // Covers both an empty list and a toast without a label, so a test can compare the text
    // without checking for null.
    if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
    return toasts.front()->getTextLabel()->getStringValue();
}

std::string GoodsFixture::goodsJson(int gid, int count, int directUse) {
    return "{\"gid\":" + std::to_string(gid) + ",\"count\":" + std::to_string(count) + ",\"name\":\"Goods " +
           std::to_string(gid) + "\",\"description\":\"About " + std::to_string(gid) +
           "\",\"directUse\":" + std::to_string(directUse) + "}";
}

// The entry's id is derived from the goods id and differs from it: gid 12 becomes id 812. A test
// can thus tell which of the two a request carried.
std::string GoodsFixture::offerJson(int gid, int price, int oriPrice, bool hot, int buycnt) {
    return "{\"id\":" + std::to_string(800 + gid) + ",\"gid\":" + std::to_string(gid) + ",\"name\":\"Goods " +
           std::to_string(gid) + "\",\"price\":" + std::to_string(price) + ",\"oriPrice\":" +
           std::to_string(oriPrice) + ",\"hot\":" + (hot ? "1" : "0") + ",\"buycnt\":" + std::to_string(buycnt) +
           "}";
}

// Returns a complete object, not a bare member: listOf("goodsList", {a, b}) gives
// {"goodsList":[a,b]}. No records give an empty array.
std::string GoodsFixture::listOf(const char* member, const std::vector<std::string>& records) {
    std::string out = std::string("{\"") + member + "\":[";
    for (std::size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
    return out + "]}";
}

} // namespace varnhelm::test
