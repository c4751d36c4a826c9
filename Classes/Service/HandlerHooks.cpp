#include "Service/HandlerHooks.h"

#include "Base/BundleData.h"
#include "Core/GameScene.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Model/GoodsRecords.h"
#include "Net/NetSocketManager.h"

namespace HandlerHooks {

namespace {

template <class Fn, class... Args>
void callIfSet(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

std::string plainGoodsText(const GoodsList& goods, bool withCount)
{
    std::string text;
    for (const auto& item : goods) {
        if (!item)
            continue;
        if (!text.empty())
            text += ", ";
        text += item->name;
        if (withCount)
            text += " x" + std::to_string(item->count);
    }
    return text;
}

std::string goodsText(const GoodsList& goods, bool withCount)
{
    const auto& fn = hooks().goodsListText;
    return fn ? fn(goods, withCount) : plainGoodsText(goods, withCount);
}

} // namespace

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void reset()
{
    hooks() = Hooks();
}

void triggerGuideSignal(const std::string& signal)
{
    callIfSet(hooks().guideSignal, signal);
}

void showNoEnoughGoldDialog()
{
    callIfSet(hooks().noEnoughGold);
}

void onChangeUserName(const std::string& newName)
{
    callIfSet(hooks().userRenamed, newName);
}

void refreshTroopQueueWithGatherInfo(const MemGatherInfo& info)
{
    callIfSet(hooks().gatherStarted, info);
}

void endTroopGather(int wid)
{
    callIfSet(hooks().gatherEnded, wid);
}

void toastGotGoods(const ResourceList& resources, const GoodsList& goods, int exp)
{
    callIfSet(hooks().goodsGot, resources, goods, exp);
}

void showGuideType(int guideType)
{
    callIfSet(hooks().guideShown, guideType);
}

void addPrivateChatHistory(const MemChatMessageItem& line)
{
    callIfSet(hooks().privateHistoryAdded, line);
}

std::string getGoodsListStr(const GoodsList& goods)
{
    return goodsText(goods, true);
}

std::string getGoodsListStrWithoutCount(const GoodsList& goods)
{
    return goodsText(goods, false);
}

void showUseGoods(int itemType, const Json::Value& value, const MemGood& goods, const std::string& msg)
{
    callIfSet(hooks().useGoodsShown, itemType, value, goods, msg);
}

void toastGoods(const std::list<MemGood>& goods)
{
    callIfSet(hooks().goodsToasted, goods);
}

void showCityLostScene(const BundleData& bundle)
{
    if (hooks().cityLostSceneShown) {
        hooks().cityLostSceneShown(bundle);
        return;
    }
    if (GameScene* scene = ViewController::getInstance()->getRunningScene())
        scene->replaceScene(SubSceneTypeCityLost, bundle);
    NetSocketManager::getInstance()->close();
}

} // namespace HandlerHooks
