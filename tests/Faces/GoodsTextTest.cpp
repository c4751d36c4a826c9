/*
 * Checks the texts and popups that GoodsUtil produces for gained goods and resources. The fixture
 * loads a small string table, makes ToastManager the toast sink and hooks the popup shower with a
 * recording lambda. Tests then read results by one of two routes: the front toast's label, or the
 * copies the lambda stored. The expected sentences are built from that string table, so editing it
 * changes them.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <list>
#include <memory>
#include <string>

#include "Faces/FacesFixture.h"
#include "Service/HandlerHooks.h"
#include "Service/GoodsUtil.h"
#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

MemGood goods(int gid, const std::string& name, int count) {
    MemGood g;
    g.gid = gid;
    g.name = name;
    g.count = count;
    return g;
}

MemResourceGood resource(int type, int count) {
    MemResourceGood r;
    r.type = type;
    r.count = count;
    return r;
}

class GainTexts : public FacesFixture {
protected:
    void SetUp() override {
        FacesFixture::SetUp();
        for (int type = 0; type <= 5; ++type) addPicture(Toast::getIconFile(type), 48, 48);
        // The two gold keys hold different words, Gold and Silver, so an expected text shows which
        // key was read.
        loadStrings(R"({"toast_get_goods_start":"You got ","toast_get_goods_none":"Nothing this time",
            "goods_txt_gold":"Gold","resource_name_food":"Food","resource_name_wood":"Wood",
            "resource_name_gold":"Silver","resource_name_money":"Money","resource_name_spin":"Spins"})");
        ToastManager::installAsToastSink();
        // The lambda stores copies of both lists, so tests can read them after the call has ended.
        // It captures the fixture, which must be alive whenever the popup is raised.
        GoodsUtil::goodsPopupShower.install([this](bool box, const std::list<MemGood>& g,
                                                   const std::list<MemResourceGood>& r, int exp) {
            ++popups;
            boxAnimation = box;
            popupGoods = g;
            popupResources = r;
            experience = exp;
        });
    }
    // The newest toast's text and type; empty when none was raised.
    std::string toastText() const {
        const auto& toasts = ToastManager::getInstance()->getToasts();
        // An empty result can also mean a toast with an empty label, so tests for silence check
        // toastCount instead.
        return toasts.empty() ? std::string() : toasts.front()->getTextLabel()->getStringValue();
    }
    std::size_t toastCount() const { return ToastManager::getInstance()->getToasts().size(); }

    int popups = 0;
    bool boxAnimation = false;
    std::list<MemGood> popupGoods;
    std::list<MemResourceGood> popupResources;
    // Starts at -1 so that a popup with no experience, 0, differs from no popup.
    int experience = -1;
};

TEST_F(GainTexts, ResourcesThenGoodsWithThousandsCommasAndAFinalFullStop) {
    // Type 1 gives Food and 6 gives Money. Entries are joined by a comma without a space,
    // resources first, and 1000000 is grouped as 1,000,000.
    GoodsUtil::toastResourcesGoods({resource(1, 1200), resource(6, 3)}, {goods(55, "Banner", 1000000)});
    EXPECT_EQ(toastText(), "You got Food x 1,200,Money x 3,Banner x 1,000,000.");
}

TEST_F(GainTexts, GoodsOfGidZeroAreNamedGold) {
    // Gid 0 takes its name from the string table, so the name in the record must not appear.
    GoodsUtil::toastGoods({goods(0, "whatever the server said", 50), goods(12, "Axe", 2)});
    EXPECT_EQ(toastText(), "You got Gold x 50,Axe x 2.");
}

TEST_F(GainTexts, ResourcesAreNamedByTheirResourceType) {
    GoodsUtil::toastResources({resource(2, 7)});
    EXPECT_EQ(toastText(), "You got Wood x 7.");
}

TEST_F(GainTexts, NothingToListShowsTheNoneTextAlone) {
    // With no entries, neither the opening words nor the closing full stop is added.
    GoodsUtil::toastResourcesGoods({}, {});
    EXPECT_EQ(toastText(), "Nothing this time");
}

TEST_F(GainTexts, ResourceGoodsNamesFallBackToTheNumber) {
    // 7 has no entry in the string table, so the number is appended to a fixed prefix.
    EXPECT_EQ(GoodsUtil::getResourceGoodsName(7), "ICResource7");
    EXPECT_EQ(GoodsUtil::getResourceGoodsName(999900), "Spins");
}

TEST_F(GainTexts, GoodsListsJoinWithCommasAndNothingAfterTheLast) {
    MemGood a = goods(1, "Axe", 2);
    MemGood b = goods(2, "Bow", 10);
    EXPECT_EQ(GoodsUtil::getGoodsListStr({&a, &b}), "Axe x 2,Bow x 10");
    EXPECT_EQ(GoodsUtil::getGoodsListStrWithoutCount({&a, &b}), "Axe,Bow");
    // Unlike the toast, the plain list has no text for the empty case.
    EXPECT_EQ(GoodsUtil::getGoodsListStr({}), "");
}

TEST_F(GainTexts, GotGoodsShowsCopiesInThePopupWithoutTheBox) {
    auto a = std::make_unique<MemGood>(goods(3, "Axe", 1));
    auto r = std::make_unique<MemResourceGood>(resource(1, 500));
    GoodsUtil::toastGotGoods({r.get()}, {a.get()}, 40);
    // The originals are freed before the checks, so the recorded values cannot depend on the
    // caller's pointers.
    a.reset();
    r.reset();
    ASSERT_EQ(popups, 1);
    EXPECT_FALSE(boxAnimation);
    ASSERT_EQ(popupGoods.size(), 1u);
    EXPECT_EQ(popupGoods.front().name, "Axe");
    ASSERT_EQ(popupResources.size(), 1u);
    EXPECT_EQ(popupResources.front().count, 500);
    EXPECT_EQ(experience, 40);
}

TEST_F(GainTexts, HandlerGoodsCallsReachThePopupOnceInstalled) {
    HandlerHooks::GoodsList list;
    list.push_back(std::make_unique<MemGood>(goods(3, "Axe", 1)));
    HandlerHooks::toastGotGoods({}, list, 0);
    // This holds if the hooks are not yet installed when the test starts; the same call after
    // installing raises the count to 1.
    EXPECT_EQ(popups, 0);
    GoodsUtil::installHandlerHooks();
    HandlerHooks::toastGotGoods({}, list, 0);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(HandlerHooks::getGoodsListStr(list), "Axe x 1");
}

TEST_F(GainTexts, UsingGoodsShowsWhatEachUseTypeGained) {
    Json::Value gainedGoods(Json::arrayValue);
    gainedGoods.append(Json::Value(Json::objectValue));
    gainedGoods[0]["name"] = "Shield";
    gainedGoods[0]["gid"] = 8;
    gainedGoods[0]["count"] = 2;
    Json::Value gainedResources(Json::arrayValue);
    gainedResources.append(Json::Value(Json::objectValue));
    gainedResources[0]["type"] = 1;
    gainedResources[0]["count"] = 2500;
    MemGood used = goods(9, "Box", 1);

    // The first argument selects the outcome: 2 and 4 show the given text, 3 opens the popup with
    // the box animation, 5 raises a resource toast. The silent cases run first, while a toast
    // count of 0 still proves that nothing was shown.
    GoodsUtil::showUseGoods(2, Json::Value(), used, "");
    EXPECT_EQ(toastCount(), 0u) << "an empty text shows nothing";
    GoodsUtil::showUseGoods(9, Json::Value(), used, "ignored");
    EXPECT_EQ(toastCount(), 0u) << "unknown use types show nothing";
    GoodsUtil::showUseGoods(4, Json::Value(), used, "Speed-up used");
    EXPECT_EQ(toastText(), "Speed-up used");

    GoodsUtil::showUseGoods(3, gainedGoods, used, "");
    ASSERT_EQ(popups, 1);
    EXPECT_TRUE(boxAnimation);
    ASSERT_EQ(popupGoods.size(), 1u);
    EXPECT_EQ(popupGoods.front().name, "Shield");
    EXPECT_EQ(popupGoods.front().count, 2);

    GoodsUtil::showUseGoods(5, gainedResources, used, "");
    EXPECT_EQ(toastText(), "You got Food x 2,500.");
}

TEST_F(GainTexts, GainedValuesThatAreNoListGiveNoGainsAndNoCrash) {
    MemGood used = goods(9, "Box", 1);
    // A JSON string cannot be indexed like an array, so the value's kind has to be checked before
    // its entries are read. The popup still opens with an empty list, and the resource toast falls
    // back to the none text.
    Json::Value notAList("oops");
    GoodsUtil::showUseGoods(3, notAList, used, "");
    ASSERT_EQ(popups, 1);
    EXPECT_TRUE(popupGoods.empty());
    GoodsUtil::showUseGoods(5, notAList, used, "");
    EXPECT_EQ(toastText(), "Nothing this time");
}

} // namespace
} // namespace varnhelm::test
