/*
 * Puts a plain function in front of the hooks, so handlers can call without knowing who installed
 * the real action. Each function passes its arguments to one hook; the two list-text functions
 * share a hook and differ only in the count flag. Two hooks start with a default body defined
 * here: the goods text, and the ending of several gathers, which itself goes through the
 * single-gather hook.
 */
#include "Service/HandlerHooks.h"

#include "Model/GoodsRecords.h"

namespace HandlerHooks {

namespace {

std::string plainGoodsText(const GoodsList& goods, bool withCount)
{
    std::string text;
    for (const auto& item : goods) {
        if (!item)
            continue;
        // Tests the text built so far rather than the position, so null items at the front leave
        // no stray separator.
        if (!text.empty())
            text += ", ";
        text += item->name;
        if (withCount)
            text += " x" + std::to_string(item->count);
    }
    return text;
}

// For fields 3 and 7 the order is gatherEnded(3), each(3), gatherEnded(7), each(7), so each
// callback runs after its own field's gather has ended. A field listed twice is handled twice.
void eachGatherEnded(const std::vector<int>& wids, const std::function<void(int)>& each)
{
    for (int wid : wids) {
        gatherEnded(wid);
        // An empty std::function throws when called, so callers may pass one to mean no callback.
        if (each)
            each(wid);
    }
}

} // namespace

Hook<void(const std::string&)> guideSignal("HandlerHooks::guideSignal");
Hook<void()> noEnoughGold("HandlerHooks::noEnoughGold");
Hook<void(const std::string&)> userRenamed("HandlerHooks::userRenamed");
Hook<void(const MemGatherInfo&)> gatherStarted("HandlerHooks::gatherStarted");
Hook<void(int)> gatherEnded("HandlerHooks::gatherEnded");
Hook<void(const std::vector<int>&, const std::function<void(int)>&)> gathersEnded("HandlerHooks::gathersEnded",
                                                                                 eachGatherEnded);
Hook<void(const ResourceList&, const GoodsList&, int)> goodsGot("HandlerHooks::goodsGot");
Hook<void(int)> guideShown("HandlerHooks::guideShown");
Hook<void(const MemChatMessageItem&)> privateHistoryAdded("HandlerHooks::privateHistoryAdded");
// This hook has to return a text, so it starts with a usable default.
Hook<std::string(const GoodsList&, bool)> goodsListText("HandlerHooks::goodsListText", plainGoodsText);
Hook<void(int, const Json::Value&, const MemGood&, const std::string&)> useGoodsShown("HandlerHooks::useGoodsShown");
Hook<void(const std::list<MemGood>&)> goodsToasted("HandlerHooks::goodsToasted");
Hook<void(const BundleData&)> cityLostSceneShown("HandlerHooks::cityLostSceneShown");

void triggerGuideSignal(const std::string& signal) { guideSignal(signal); }

void showNoEnoughGoldDialog() { noEnoughGold(); }

void onChangeUserName(const std::string& newName) { userRenamed(newName); }

void refreshTroopQueueWithGatherInfo(const MemGatherInfo& info) { gatherStarted(info); }

void endTroopGather(int wid) { gatherEnded(wid); }

void endTroopGathers(const std::vector<int>& wids, const std::function<void(int)>& each) { gathersEnded(wids, each); }

void toastGotGoods(const ResourceList& resources, const GoodsList& goods, int exp) { goodsGot(resources, goods, exp); }

void showGuideType(int guideType) { guideShown(guideType); }

void addPrivateChatHistory(const MemChatMessageItem& line) { privateHistoryAdded(line); }

std::string getGoodsListStr(const GoodsList& goods) { return goodsListText(goods, true); }

std::string getGoodsListStrWithoutCount(const GoodsList& goods) { return goodsListText(goods, false); }

void showUseGoods(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg)
{
    useGoodsShown(itemType, value, goods, msg);
}

void toastGoods(const std::list<MemGood>& goods) { goodsToasted(goods); }

void showCityLostScene(const BundleData& bundle) { cityLostSceneShown(bundle); }

} // namespace HandlerHooks
