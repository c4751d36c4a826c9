#pragma once
// The catalogue replies no handler applies: the dialog that asked reads them through its
// listener. A registered reply is either routed by its type's handler or stands here, never
// both; the route check in the tests walks the whole catalogue for that.

#include "Handler/HandlerRoutes.h"

#include <vector>

struct ScreenOnlyReply {
    const char* type;
    const char* action;
    bool (*accepts)(const AppMessage& message);
};

#define VH_SCREEN_ONLY(Response) ScreenOnlyReply{Response::kType, Response::kAction, &HandlerRouting::isA<Response>}

namespace ScreenOnlyReplies {

// One entry per class, grouped by module.
const std::vector<ScreenOnlyReply>& list();
// Whether the message is of a class on the list.
bool contains(const AppMessage& message);

} // namespace ScreenOnlyReplies
