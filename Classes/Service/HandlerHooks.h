#pragma once
// Calls the handlers make into parts of the client that come later: the tutorial's signals and
// guides, the not-enough-gold dialog, the private chat history, the troop gather updates, the
// goods texts and popups, and the city-lost switch. Each is one replaceable function that does nothing until its owner
// installs the real one; tests install recorders. Toasts go through ServiceHooks.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class BundleData;
struct MemChatMessageItem;
struct MemGatherInfo;
struct MemGood;
struct MemResourceGood;

namespace Json {
class Value;
}

namespace HandlerHooks {

using ResourceList = std::vector<std::unique_ptr<MemResourceGood>>;
using GoodsList = std::vector<std::unique_ptr<MemGood>>;

struct Hooks {
    std::function<void(const std::string& signal)> guideSignal;
    std::function<void()> noEnoughGold;
    std::function<void(const std::string& newName)> userRenamed;
    std::function<void(const MemGatherInfo& info)> gatherStarted;
    std::function<void(int wid)> gatherEnded;
    std::function<void(const ResourceList& resources, const GoodsList& goods, int exp)> goodsGot;
    std::function<void(int guideType)> guideShown;
    std::function<void(const MemChatMessageItem& line)> privateHistoryAdded;
    std::function<std::string(const GoodsList& goods, bool withCount)> goodsListText;
    std::function<void(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg)>
        useGoodsShown;
    std::function<void(const std::list<MemGood>& goods)> goodsToasted;
    // Empty: the real switch of the running game scene to the city-lost sub-scene, then the
    // game connection closed.
    std::function<void(const BundleData& bundle)> cityLostSceneShown;
};

// The installed hooks; an empty function means "nothing yet".
Hooks& hooks();
// Back to no hooks (a fresh game in tests).
void reset();

void triggerGuideSignal(const std::string& signal);
void showNoEnoughGoldDialog();
void onChangeUserName(const std::string& newName);
void refreshTroopQueueWithGatherInfo(const MemGatherInfo& info);
void endTroopGather(int wid);
void toastGotGoods(const ResourceList& resources, const GoodsList& goods, int exp);
void showGuideType(int guideType);
// A copy of a private line for the history that survives restarts.
void addPrivateChatHistory(const MemChatMessageItem& line);
// The goods as one line of text; without a hook, "name xcount" (or the names) joined by ", ".
std::string getGoodsListStr(const GoodsList& goods);
std::string getGoodsListStrWithoutCount(const GoodsList& goods);
void showUseGoods(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg);
void toastGoods(const std::list<MemGood>& goods);
void showCityLostScene(const BundleData& bundle);

} // namespace HandlerHooks
