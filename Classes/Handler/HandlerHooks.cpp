/*
 * Keeps one shared set of replaceable functions and forwards each call to its hook when one is
 * installed.
 */
#include "Handler/HandlerHooks.h"

namespace HandlerHooks {

namespace {

// Calling an empty std::function throws std::bad_function_call, so this check is what makes an
// uninstalled hook do nothing.
template <class Fn, class... Args>
void callIfSet(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

} // namespace

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void reset()
{
    // Assigns over the same object, so references obtained from hooks() stay valid.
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

} // namespace HandlerHooks
