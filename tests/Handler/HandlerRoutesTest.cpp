/*
 * Checks that no reply gets lost between the message catalogue, the handlers' route tables and the
 * screen-only list. routeGaps turns the rule into a sorted list of texts, so an empty list means
 * it holds; it runs over the real catalogue and then over small registries of Tiny messages built
 * to break the rule in known ways. Other tests dispatch single messages to see which class a route
 * takes and when an unrouted one is logged. Notifications are checked in the same way, but by
 * code.
 */
#include <gtest/gtest.h>

#include "Dispatch/NetHandlerTable.h"
#include "Handler/HandlerRoutes.h"
#include "Handler/NotifyHandler.h"
#include "Handler/ScreenOnlyReplies.h"
#include "Net/MessageRegistry.h"
#include "Protocol/CatalogueModule.h"
#include "Protocol/CityMessages.h"
#include "Protocol/ProtocolModules.h"
#include "Protocol/UserMessages.h"
#include "base/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace varnhelm::test {
namespace {

// "Type/action: what is wrong", sorted, for every pair that breaks the rule: a registered
// reply is routed by its type's handler or stands on the screen-only list, never both, and
// every list entry is the class registered under its pair.
std::vector<std::string> routeGaps(const MessageRegistry& registry, const std::vector<const BaseNetHandler*>& handlers,
                                   const std::vector<ScreenOnlyReply>& screenOnly) {
    // An entry matches only if type, action and class all agree. With the pair alone, an entry for
    // OtherPingResponse would pass for PingResponse, as both are "Tiny/ping".
    auto listed = [&screenOnly](const AppMessage& message) {
        return std::any_of(screenOnly.begin(), screenOnly.end(), [&message](const ScreenOnlyReply& entry) {
            return message.typeRef() == entry.type && message.actionRef() == entry.action && entry.accepts(message);
        });
    };
    std::vector<std::string> gaps;
    registry.forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator create) {
        std::unique_ptr<AppMessage> message = create();
        // The type is compared as well as the route, so a handler that knows the class counts only
        // for replies of its own type.
        const bool routed = std::any_of(handlers.begin(), handlers.end(), [&](const BaseNetHandler* handler) {
            return type == handler->getType() && handler->routesMessage(*message);
        });
        const bool onList = listed(*message);
        if (!routed && !onList) gaps.push_back(type + "/" + action + ": neither routed nor screen-only");
        if (routed && onList) gaps.push_back(type + "/" + action + ": routed and screen-only");
    });
    // The loop above sees registered pairs only, so a stale list entry shows up just here. The
    // null test must come first, because there may be no message to hand to accepts.
    for (const ScreenOnlyReply& entry : screenOnly) {
        std::unique_ptr<AppMessage> message = registry.create(entry.type, entry.action);
        if (!message || !entry.accepts(*message))
            gaps.push_back(std::string(entry.type) + "/" + entry.action + ": screen-only but not registered");
    }
    // Sorting frees the expected texts from the registry's walking order and from the order of the
    // two loops.
    std::sort(gaps.begin(), gaps.end());
    return gaps;
}

namespace Tiny {
class PingResponse : public AppMessage {
    VH_RESPONSE(PingResponse, "Tiny", "ping", VH_NO_FIELDS)
};
class PongResponse : public AppMessage {
    VH_RESPONSE(PongResponse, "Tiny", "pong", VH_NO_FIELDS)
};
// Another class under ping's pair.
class OtherPingResponse : public AppMessage {
    VH_RESPONSE(OtherPingResponse, "Tiny", "ping", VH_NO_FIELDS)
};
// A "City" pair the catalogue does not know.
class StrayCityResponse : public AppMessage {
    VH_RESPONSE(StrayCityResponse, "City", "strayAction", VH_NO_FIELDS)
};
} // namespace Tiny

// Routes pong only.
class TinyHandler : public RoutedHandler<TinyHandler> {
public:
    static constexpr const char* kType = "Tiny";
    static const HandlerRoutes<TinyHandler>& routes() {
        static const HandlerRoutes<TinyHandler> table = {VH_ROUTE(TinyHandler, Tiny::PongResponse)};
        return table;
    }
    void onMessage(std::shared_ptr<Tiny::PongResponse>) { ++pongs; }
    int pongs = 0;
};

// Serves "City" with no route at all.
class BareCityHandler : public RoutedHandler<BareCityHandler> {
public:
    static constexpr const char* kType = "City";
    static const HandlerRoutes<BareCityHandler>& routes() {
        // With an empty table each dispatched message falls through to the unrouted path, which
        // the logging test needs.
        static const HandlerRoutes<BareCityHandler> table;
        return table;
    }
};

TEST(HandlerRoutes, EveryCatalogueReplyIsRoutedByItsHandlerOrLeftToItsScreen) {
    // owned keeps the handlers alive while handlers holds the plain pointers routeGaps takes.
    // Growing owned moves the unique_ptrs but not the handlers, so earlier pointers stay valid.
    std::vector<std::unique_ptr<BaseNetHandler>> owned;
    std::vector<const BaseNetHandler*> handlers;
    for (NetHandlerTable::HandlerFactory make : NetHandlerTable::factories()) {
        owned.emplace_back(make());
        handlers.push_back(owned.back().get());
    }
    EXPECT_EQ(routeGaps(Protocol::catalogue(), handlers, ScreenOnlyReplies::list()),
              std::vector<std::string>{});
}

// In the last case the registry makes a PingResponse while the list names OtherPingResponse. The
// entry therefore fails to cover the registered reply and also fails its own registration test,
// giving two gaps for one pair.
TEST(HandlerRoutes, TheCheckNamesEveryPairThatBreaksTheRule) {
    struct Case {
        const char* name;
        void (*fill)(MessageRegistry&);
        // False leaves the handler list empty, so pong loses its only route.
        bool withHandler;
        std::vector<ScreenOnlyReply> screenOnly;
        std::vector<std::string> gaps;
    };
    auto pingAndPong = [](MessageRegistry& r) { r.add<Tiny::PingResponse>(), r.add<Tiny::PongResponse>(); };
    const std::vector<Case> cases = {
        {"ping routed nowhere", pingAndPong, true, {}, {"Tiny/ping: neither routed nor screen-only"}},
        {"ping left to its screen", pingAndPong, true, {VH_SCREEN_ONLY(Tiny::PingResponse)}, {}},
        {"pong on both", pingAndPong, true,
         {VH_SCREEN_ONLY(Tiny::PingResponse), VH_SCREEN_ONLY(Tiny::PongResponse)},
         {"Tiny/pong: routed and screen-only"}},
        {"a type without a handler", pingAndPong, false, {VH_SCREEN_ONLY(Tiny::PingResponse)},
         {"Tiny/pong: neither routed nor screen-only"}},
        {"a list entry never registered", [](MessageRegistry& r) { r.add<Tiny::PongResponse>(); }, true,
         {VH_SCREEN_ONLY(Tiny::PingResponse)}, {"Tiny/ping: screen-only but not registered"}},
        {"a list entry of another class than the registered one", pingAndPong, true,
         {VH_SCREEN_ONLY(Tiny::OtherPingResponse)},
         {"Tiny/ping: neither routed nor screen-only", "Tiny/ping: screen-only but not registered"}},
    };
    TinyHandler handler;
    for (const Case& c : cases) {
        MessageRegistry registry;
        c.fill(registry);
        std::vector<const BaseNetHandler*> handlers;
        if (c.withHandler) handlers.push_back(&handler);
        EXPECT_EQ(routeGaps(registry, handlers, c.screenOnly), c.gaps) << c.name;
    }
}

TEST(HandlerRoutes, ARouteAppliesItsClassOnly) {
    TinyHandler handler;
    handler.dispatch(std::make_shared<Tiny::PongResponse>());
    handler.dispatch(std::make_shared<Tiny::PingResponse>());
    EXPECT_EQ(handler.pongs, 1);
    EXPECT_TRUE(handler.routesMessage(Tiny::PongResponse()));
    EXPECT_FALSE(handler.routesMessage(Tiny::PingResponse()));
    EXPECT_STREQ(handler.getType(), "Tiny");
}

// A line is logged only for a reply that has the handler's type, stands in the catalogue and is
// not on the screen-only list; the three silent cases each miss one of these. Two deliveries give
// two lines, so repeats are not merged.
TEST(HandlerRoutes, AnUnroutedCatalogueReplyLogsOneLinePerMessage) {
    struct Case {
        const char* name;
        std::shared_ptr<AppMessage> (*make)();
        std::vector<std::string> lines; // for two deliveries
    };
    const std::vector<Case> cases = {
        {"a registered reply no route takes",
         [] { return std::shared_ptr<AppMessage>(std::make_shared<Protocol::City::ChangeTaxResponse>()); },
         {"unrouted reply City/changeTax", "unrouted reply City/changeTax"}},
        {"a screen-only reply",
         [] { return std::shared_ptr<AppMessage>(std::make_shared<Protocol::City::GetCityListResponse>()); }, {}},
        {"a pair the catalogue does not know",
         [] { return std::shared_ptr<AppMessage>(std::make_shared<Tiny::StrayCityResponse>()); }, {}},
        {"a reply of another type",
         [] { return std::shared_ptr<AppMessage>(std::make_shared<Protocol::User::ChangeUserNameResponse>()); }, {}},
    };
    // If the catalogue ever gained this pair, its case would no longer test an unknown one, so the
    // test stops here first.
    ASSERT_FALSE(Protocol::catalogue().contains(Tiny::StrayCityResponse::kType, Tiny::StrayCityResponse::kAction));
    BareCityHandler handler;
    for (const Case& c : cases) {
        engine::LogCapture logs;
        handler.dispatch(c.make());
        handler.dispatch(c.make());
        EXPECT_EQ(logs.lines(), c.lines) << c.name;
    }
}


// Notifications are told apart by code: each registered code is routed by the notify handler
// or is one it leaves alone, never both.
TEST(HandlerRoutes, EveryNotificationCodeIsRoutedOrLeftAlone) {
    NotifyHandler handler;
    std::vector<std::string> gaps;
    int count = 0;
    Protocol::catalogue().forEachNotify([&](int code, MessageRegistry::Creator create) {
        ++count;
        const bool routed = handler.routesMessage(*create());
        const bool alone = NotifyHandler::isLeftAlone(code);
        // Equal flags are the two ways to break the rule: both true means routed and left alone,
        // both false means neither.
        if (routed == alone) gaps.push_back(std::to_string(code) + (routed ? ": routed and left alone" : ": neither"));
    });
    EXPECT_EQ(gaps, std::vector<std::string>{});
    // Guards against an empty walk, in which no gap could be found and the test would pass without
    // checking a code.
    EXPECT_GT(count, 40);
}

TEST(HandlerRoutes, ANotificationNoRouteTakesLogsItsCode) {
    NotifyHandler handler;
    // One capture spans both dispatches, so the final comparison with a single line covers
    // ForbidChatResponse as well.
    engine::LogCapture logs;
    handler.dispatch(std::make_shared<Protocol::Notify::ForbidChatResponse>());
    EXPECT_EQ(logs.lines(), std::vector<std::string>{});
    struct StrayNotification : Protocol::Notify::NotifyResponse {
        StrayNotification() : NotifyResponse(9999) {}
    };
    handler.dispatch(std::make_shared<StrayNotification>());
    EXPECT_EQ(logs.lines(), std::vector<std::string>{"unrouted notification 9999"});
}

} // namespace
} // namespace varnhelm::test
