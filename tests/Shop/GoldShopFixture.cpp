/*
 * Sets up gold shop tests and gives them the two ends of a purchase: the server's replies and the
 * calls to the platform store. SetUp() has to run first, because the strings, pictures and the
 * Java handler must be there before a shop is built. A test then usually calls openShop(), which
 * uses up the first pay info request, and payInfo(), which answers it with packs made by
 * packJson(). After that reloads() and purchases() read what the shop did, from the request record
 * and from the record of Java calls.
 */
#include "Shop/GoldShopFixture.h"

#include <cmath>

#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "View/Shop/MoneyShopDialog.h"
#include "ui/Widget.h"

namespace varnhelm::test {

namespace {
constexpr const char* kStrings = R"({
  "shop_ui_extra_reward": "Extra reward",
  "shop_ui_no_enough_gold_get_reward": "Paid gold reward",
  "union_ui_union_gift_list": ["Wood box", "Bronze box", "Silver box", "Gold box", "Crystal box"],
  "gather_goods_exp": "Experience"
})";
} // namespace

void GoldShopFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    for (const char* picture :
         {ResourceName::Image::COMMON_BACK_BUTTON, ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN,
          "TarnholtUI/shop_ui/main_shop_ui_gold_4.png", "TarnholtUI/shop_ui/main_shop_ui_high_common.png",
          "TarnholtUI/shop_ui/main_shop_ui_high.png"})
        addPicture(picture, 90, 80);
    // Answers the static Java method that takes a string and returns void, so a purchase completes
    // without a device. The call itself is recorded by JavaCallHelper, where purchases() finds it.
    JavaCallHelper::registerStatic(java::kSupportUtilClass, "purchase", "(Ljava/lang/String;)V",
                                   [](const JavaCall&) { return JavaValue(); });
}

long long GoldShopFixture::second() { return static_cast<long long>(std::floor(now())); }

// The extra goods are numbered from the loop index: with extraGoods 2 they are gid 20, count 1 and
// gid 21, count 2. The extra text lands right after the closing bracket of that list, so it must
// start with a comma or be empty.
std::string GoldShopFixture::packJson(int id, int uiType, int extraGoods, const std::string& extra) {
    std::string goods = "[";
    for (int i = 0; i < extraGoods; ++i) {
        if (i) goods += ",";
        goods += "{\"gid\":" + std::to_string(20 + i) + ",\"name\":\"Goods " + std::to_string(i) +
                 "\",\"count\":" + std::to_string(i + 1) + "}";
    }
    goods += "]";
    return "{\"id\":" + std::to_string(id) + ",\"uiType\":" + std::to_string(uiType) +
           ",\"price\":499,\"count\":12500,\"googleKey\":\"gold_pack_" + std::to_string(id) +
           "\",\"unionGiftType\":2,\"rewardsPackname\":\"Pack " + std::to_string(id) +
           "\",\"description\":\"About\",\"extraGoodsList\":" + goods + extra + "}";
}

MoneyShopDialog* GoldShopFixture::openShop() {
    MoneyShopDialog* shop = MoneyShopDialog::create();
    EXPECT_NE(shop, nullptr);
    if (!shop) return nullptr;
    ViewController::getInstance()->showDialog(shop);
    // Waits up to 120 frames for the slide-in, since the dialog counts as shown when that has
    // ended.
    EXPECT_TRUE(stepUntil([shop] { return shop->getDialogShowState() == DialogShowShown; }, 120));
    EXPECT_EQ(sent->count("User.getPayInfo"), 1);
    // Empties the record, so that a later reloads() does not count the request made by opening.
    sent->take();
    return shop;
}

void GoldShopFixture::payInfo(const std::vector<std::string>& packs, const std::string& nextReward) {
    std::string members = "{\"moneyShopList\":[";
    for (std::size_t i = 0; i < packs.size(); ++i) members += (i ? "," : "") + packs[i];
    members += "]";
    if (!nextReward.empty()) members += ",\"nextReward\":" + nextReward;
    reply("User", "getPayInfo", members + "}");
    step();
}

void GoldShopFixture::addToScene(engine::ui::Widget* widget) {
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_NE(widget, nullptr);
    scene()->addChild(widget);
}

int GoldShopFixture::reloads() {
    int count = 0;
    for (const std::string& request : sent->take())
        if (request == "User.getPayInfo") ++count;
    return count;
}

std::vector<std::string> GoldShopFixture::purchases() {
    std::vector<std::string> ids;
    for (const JavaCallRecord& call : JavaCallHelper::callsTo("purchase"))
        ids.push_back(call.args.empty() ? std::string() : call.args.front().asString());
    return ids;
}

} // namespace varnhelm::test
