#pragma once
// Calls the handlers make into parts of the client that come later: the tutorial's signals and
// guides, the not-enough-gold dialog, the private chat history, the troop gather updates, the
// goods texts and popups, and the city-lost switch. Each is a hook that does nothing until its
// owner (or the app at launch) installs the real one; tests install recorders. Toasts go
// through ServiceHooks.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Base/Hook.h"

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

extern Hook<void(const std::string& signal)> guideSignal;
extern Hook<void()> noEnoughGold;
extern Hook<void(const std::string& newName)> userRenamed;
extern Hook<void(const MemGatherInfo& info)> gatherStarted;
extern Hook<void(int wid)> gatherEnded;
// Each field of the list in its order: its troops stop gathering, then each(wid) runs. Until
// installed: gatherEnded and each, field by field.
extern Hook<void(const std::vector<int>& wids, const std::function<void(int wid)>& each)> gathersEnded;
extern Hook<void(const ResourceList& resources, const GoodsList& goods, int exp)> goodsGot;
extern Hook<void(int guideType)> guideShown;
extern Hook<void(const MemChatMessageItem& line)> privateHistoryAdded;
// Not installed: "name xcount" (or the names) joined by ", ".
extern Hook<std::string(const GoodsList& goods, bool withCount)> goodsListText;
extern Hook<void(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg)>
    useGoodsShown;
extern Hook<void(const std::list<MemGood>& goods)> goodsToasted;
// The running game scene switched to the city-lost sub-scene, then the game connection closed;
// the app installs it at launch.
extern Hook<void(const BundleData& bundle)> cityLostSceneShown;

void triggerGuideSignal(const std::string& signal);
void showNoEnoughGoldDialog();
void onChangeUserName(const std::string& newName);
void refreshTroopQueueWithGatherInfo(const MemGatherInfo& info);
void endTroopGather(int wid);
void endTroopGathers(const std::vector<int>& wids, const std::function<void(int wid)>& each);
void toastGotGoods(const ResourceList& resources, const GoodsList& goods, int exp);
void showGuideType(int guideType);
// A copy of a private line for the history that survives restarts.
void addPrivateChatHistory(const MemChatMessageItem& line);
// The goods as one line of text.
std::string getGoodsListStr(const GoodsList& goods);
std::string getGoodsListStrWithoutCount(const GoodsList& goods);
void showUseGoods(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg);
void toastGoods(const std::list<MemGood>& goods);
void showCityLostScene(const BundleData& bundle);

} // namespace HandlerHooks
