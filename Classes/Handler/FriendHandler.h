#pragma once
// The "Friend" replies are read only by the friend dialogs; the handler routes them and
// changes nothing.

#include "Handler/HandlerRoutes.h"
#include "Protocol/FriendMessages.h"

class FriendHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Friend"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
