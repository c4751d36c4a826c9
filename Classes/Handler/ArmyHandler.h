#pragma once
// Applies the "Army" replies: soldier drafts enter and leave the barrack queue, the gold of
// an instant draft, and the draft count that caps the draft dialog.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ArmyMessages.h"

class ArmyHandler : public RoutedHandler<ArmyHandler> {
public:
    static constexpr const char* kType = "Army";
    static const HandlerRoutes<ArmyHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Army::StartDraftQueueRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Army::DraftQueueImmediatelyRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Army::DissolveSoldierRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Army::StopDraftQueueRespons> reply);
};
