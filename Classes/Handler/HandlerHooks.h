#pragma once
// Calls the handlers make into parts of the client that come later: the tutorial's signals,
// the not-enough-gold dialog, the private chat history's rename, the troop gather updates and
// the gained-goods popup. Each is one replaceable function that does nothing until its owner
// installs the real one; tests install recorders. Toasts go through ServiceHooks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MemGatherInfo;
struct MemGood;
struct MemResourceGood;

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

} // namespace HandlerHooks
