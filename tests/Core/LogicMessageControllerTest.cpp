/*
 * Fixes the delivery rules of LogicMessageController and the behaviour of TriggerArgs and the
 * event id table. Subscribers register a member function by address for an event, and trigger()
 * walks that event's list and calls them with the arguments. Much of the code changes the list
 * while it is being walked: removals take effect at once, and additions are reached in the same
 * walk. The fixture's subscribers append to one shared list of strings, so comparing that list
 * checks who was called and in what order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Service/LogicMessageController.h"

namespace {

// Records every delivery it receives under its own label; an optional action runs inside the
// handler so a test can register or unsubscribe during a delivery.
struct Subscriber {
    std::string label;
    std::vector<std::string>* calls = nullptr;
    std::function<void(const TriggerArgs&)> action;
    // Stays -1 until the first delivery, so an untouched subscriber can be told from one called
    // with no arguments.
    int lastCount = -1;

    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
        lastCount = count;
        // The entry is written before the action runs, so an action that looks at the size of
        // calls already sees its own delivery counted.
        if (calls) calls->push_back(label + ":" + std::to_string(static_cast<int>(event)));
        if (action) action(args);
    }
    void onOther(LogicTriggerEvent, int, const TriggerArgs&) {
        if (calls) calls->push_back(label + ":other");
    }
};

class LogicBus : public ::testing::Test {
protected:
    // Returns a copy that is not registered yet. The bus is given the address of a subscriber, so
    // reg() must be called on the object in its final place, not on one that will be copied or
    // moved later.
    Subscriber make(const std::string& label) {
        Subscriber s;
        s.label = label;
        s.calls = &calls;
        return s;
    }
    void reg(LogicTriggerEvent e, Subscriber& s) { bus.regTrigger(e, &s, &Subscriber::onTriggerEvent); }

    LogicMessageController bus;
    std::vector<std::string> calls;
};

TEST_F(LogicBus, DeliversInRegistrationOrderWithTheArgumentCount) {
    Subscriber a = make("a"), b = make("b");
    reg(NetClosed, a);
    reg(NetClosed, b);
    reg(NetConnected, b);
    bus.trigger(NetClosed, {2});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:36", "b:36"}));
    // The count is the number of arguments, not their value: {2} holds one argument, so it is 1.
    EXPECT_EQ(a.lastCount, 1);
    bus.trigger(ResponseTimeOut, {"User", "doLogin"}); // nobody registered: nothing happens
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LogicBus, DoubleRegistrationGivesTwoCallsAndOneRemovalDropsBoth) {
    Subscriber a = make("a");
    reg(GoodsUsed, a);
    reg(GoodsUsed, a);
    // The same target may also register a second method for the same event; it is one more entry,
    // and removeTriggers, which goes by target and not by method, drops the three together.
    bus.regTrigger(GoodsUsed, &a, &Subscriber::onOther);
    bus.trigger(GoodsUsed);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:41", "a:41", "a:other"}));
    bus.removeTriggers(&a);
    calls.clear();
    bus.trigger(GoodsUsed);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.getDelegateCount(GoodsUsed), 0u);
}

TEST_F(LogicBus, SubscriberRemovedDuringADeliveryIsNotCalledAfterwards) {
    Subscriber a = make("a"), b = make("b"), c = make("c");
    // a closes itself and also drops b (as a dialog closing its child would); c is still called.
    a.action = [&](const TriggerArgs&) {
        // a takes itself off while its own handler is still running, so the walk must survive
        // losing the entry it stands on as well as the next one, and still not skip c.
        bus.removeTriggers(&a);
        bus.removeTriggers(&b);
    };
    reg(ResponseTimeOut, a);
    reg(ResponseTimeOut, b);
    reg(ResponseTimeOut, c);
    bus.trigger(ResponseTimeOut, {"City", "sync"});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:39", "c:39"}));
    calls.clear();
    bus.trigger(ResponseTimeOut);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:39"}));
}

TEST_F(LogicBus, SubscriberRegisteredDuringADeliveryIsCalledInTheSameDelivery) {
    Subscriber a = make("a"), late = make("late");
    bool registered = false;
    a.action = [&](const TriggerArgs&) {
        // late's registrations would otherwise be repeated if a were delivered to again.
        if (registered) return;
        registered = true;
        // Several registrations make the list reallocate under the walk.
        for (int i = 0; i < 20; ++i) bus.regTrigger(NetConnected, &late, &Subscriber::onOther);
        reg(NetConnected, late);
    };
    reg(NetConnected, a);
    bus.trigger(NetConnected);
    // One call for a, 20 for late's onOther and one for late's onTriggerEvent make 22, so entries
    // appended during the walk are reached up to the very last.
    ASSERT_EQ(calls.size(), 22u);
    EXPECT_EQ(calls.front(), "a:35");
    EXPECT_EQ(calls.back(), "late:35");
}

TEST_F(LogicBus, NestedDeliveriesKeepTheRulesAtEachLevel) {
    Subscriber outer = make("outer"), inner = make("inner"), victim = make("victim");
    // The handler for NetConnecting starts a second walk, over NetClosed, before the first has
    // moved on to victim.
    outer.action = [&](const TriggerArgs&) { bus.trigger(NetClosed, {1}); };
    inner.action = [&](const TriggerArgs&) { bus.removeTriggers(&victim); };
    reg(NetConnecting, outer);
    reg(NetConnecting, victim);
    reg(NetClosed, inner);
    reg(NetClosed, victim);
    bus.trigger(NetConnecting);
    // inner removes victim from both lists at once. The inner walk skips it, and so does the outer
    // one when it resumes, although victim was registered there when that walk began.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:34", "inner:36"}));
    EXPECT_EQ(bus.getDelegateCount(NetConnecting), 1u);
    EXPECT_EQ(bus.getDelegateCount(NetClosed), 1u);
}

TEST_F(LogicBus, RemovingATargetThatRegisteredNothingChangesNoList) {
    Subscriber a = make("a"), stranger = make("stranger");
    reg(NetClosed, a);
    reg(GoodsBought, a);
    bus.removeTriggers(&stranger);
    EXPECT_EQ(bus.getDelegateCount(NetClosed), 1u);
    EXPECT_EQ(bus.getDelegateCount(GoodsBought), 1u);
}

TEST_F(LogicBus, ManyRowsLeavingKeepTheOthersInOrderAndTheirCount) {
    // Rows subscribe to two events each, then all but every third leave, one by one.
    constexpr int kRows = 3000;
    // Sized once up front: the bus keeps the address of each row, and a vector that grew while
    // rows registered would move them.
    std::vector<Subscriber> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[i] = make(std::to_string(i));
        reg(ChatMessageArrived, rows[i]);
        reg(LanguageChanged, rows[i]);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < kRows; ++i) {
        if (i % 3 == 0) expected.push_back(std::to_string(i) + ":120");
        else bus.removeTriggers(&rows[i]);
    }
    bus.trigger(ChatMessageArrived);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(bus.getDelegateCount(ChatMessageArrived), static_cast<std::size_t>(kRows / 3));
    // Counting over both events: 1000 of the 3000 rows remain with two registrations each, which
    // makes 2000.
    EXPECT_EQ(bus.getDelegateCount(), static_cast<std::size_t>(2 * kRows / 3));
}

TEST_F(LogicBus, ATargetRemovedAndRegisteredAgainGetsOnlyItsNewCalls) {
    // The same address comes back (an object made where a removed one was), also mid-delivery.
    Subscriber a = make("a"), b = make("b");
    reg(NewDay, a);
    reg(NewDay, a);
    reg(NewDay, b);
    bus.removeTriggers(&a);
    // The two earlier registrations must not come back to life with the address, and the new one
    // goes to the end, so the order is now b, a.
    reg(NewDay, a);
    b.action = [&](const TriggerArgs&) {
        // b moves itself to the end of the list and is reached again in the same walk. The calls
        // then hold b, a, b, and with a size of 3 the action stops; without this check b would
        // requeue itself forever.
        if (calls.size() > 2) return;
        bus.removeTriggers(&b);
        reg(NewDay, b);
    };
    bus.trigger(NewDay);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:135", "a:135", "b:135"}));
    EXPECT_EQ(bus.getDelegateCount(NewDay), 2u);
    bus.clear();
    // clear() has dropped the entries of a and b, so this lone registration must give exactly one
    // call, with nothing left over from the two entries before it.
    reg(NewDay, a);
    calls.clear();
    bus.trigger(NewDay);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:135"}));
}

// A subscriber reached through two bases unsubscribes through either.
struct BaseA { virtual ~BaseA() = default; int a = 0; };
struct BaseB { virtual ~BaseB() = default; int b = 0; };
struct Panel : BaseA, BaseB {
    int hits = 0;
    void onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) { ++hits; }
};

TEST_F(LogicBus, TargetIsFoundThroughAnyOfItsBases) {
    Panel panel;
    bus.regTrigger(NewDay, &panel, &Panel::onTriggerEvent);
    // BaseB is the second base, so this pointer holds a different address from the &panel that was
    // registered. Comparing raw addresses would miss the entry and leave a hit on the panel.
    bus.removeTriggers(static_cast<BaseB*>(&panel));
    bus.trigger(NewDay);
    EXPECT_EQ(panel.hits, 0);
}

TEST(TriggerArgs, AccessorsPastTheCountOrOfAnotherKindGiveZeroOrNull) {
    int record = 7;
    // Too large for 32 bits, so a value cut down to int on the way in or out would not compare
    // equal.
    const int64_t big = 5000000000LL;
    TriggerArgs args{3, big, &record, "User", true};
    EXPECT_EQ(args.count(), 5);
    EXPECT_EQ(args.getInt(0), 3);
    EXPECT_EQ(args.getInt64(1), big);
    // An int may be read as 64 bits wide; the checks further down show that pointers and numbers
    // are not converted into each other.
    EXPECT_EQ(args.getInt64(0), 3);
    EXPECT_EQ(args.getPointer<int>(2), &record);
    EXPECT_STREQ(args.getText(3), "User");
    EXPECT_TRUE(args.getBool(4));
    // Wrong kinds
    EXPECT_EQ(args.getInt(2), 0);
    EXPECT_EQ(args.getPointer<int>(0), nullptr);
    EXPECT_EQ(args.getText(0), nullptr);
    EXPECT_EQ(args.getString(2), "");
    // Past the end
    EXPECT_EQ(args.getInt(5), 0);
    EXPECT_EQ(args.getInt64(99), 0);
    EXPECT_EQ(args.getPointer<int>(5), nullptr);
    EXPECT_EQ(args.getText(5), nullptr);
    EXPECT_FALSE(args.getBool(5));
    TriggerArgs none;
    EXPECT_EQ(none.getInt(0), 0);
    EXPECT_EQ(none.getPointer<void>(0), nullptr);
}

TEST(TriggerArgs, TextsAreCopiedAndNullTextIsEmpty) {
    char buffer[8] = "Chat";
    // The cast matters: a null const char* is stored as an empty text, whereas a bare nullptr
    // becomes an argument of the Pointer kind. The buffer is overwritten afterwards to show that
    // the text was copied.
    TriggerArgs args{buffer, static_cast<const char*>(nullptr), nullptr};
    std::strcpy(buffer, "Mail");
    EXPECT_STREQ(args.getText(0), "Chat");
    EXPECT_STREQ(args.getText(1), "");
    TriggerArg::Kind kind;
    ASSERT_TRUE(args.kindAt(2, kind));
    EXPECT_EQ(kind, TriggerArg::Kind::Pointer);
}

TEST(LogicTriggerEvents, EveryIdHasItsNameAndUnknownIdsHaveNone) {
    struct Case { int32_t id; const char* name; };
    const Case cases[] = {
        {0, "CityCreatedFromLand"}, {34, "NetConnecting"}, {35, "NetConnected"}, {36, "NetClosed"},
        {37, "AppEnterBackground"}, {38, "AppEnterForeground"}, {39, "ResponseTimeOut"},
        {42, "GoodsBought"}, {115, "NativeEditTextHidden"}, {155, "UnionInfoLoaded"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(getLogicTriggerEventName(c.id), nullptr) << c.id;
        EXPECT_STREQ(getLogicTriggerEventName(c.id), c.name);
    }
    for (int32_t gap : {56, 114, 133, 148, 156, -1}) EXPECT_EQ(getLogicTriggerEventName(gap), nullptr) << gap;

    std::size_t count = 0;
    const int32_t* ids = getLogicTriggerEventIds(&count);
    EXPECT_EQ(count, 152u); // the tabled events plus the six that are registered but never raised
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            // Strictly rising ids rule out duplicates as well as disorder.
            EXPECT_LT(ids[i - 1], ids[i]);
        }
        names.insert(getLogicTriggerEventName(ids[i]));
    }
    // The set drops repeats, so equal sizes mean that no two ids share a name.
    EXPECT_EQ(names.size(), count);
}

} // namespace
