#pragma once
// The "Buffer" replies are read only by the dialogs that asked; the handler routes them and
// changes nothing.

#include "Handler/HandlerRoutes.h"
#include "Protocol/BufferMessages.h"

class BufferHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Buffer"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    template <class Reply>
    void onMessage(std::shared_ptr<Reply>) {}
};
