#pragma once
// The base of the buffer dialog's tabs: a layout read into the tab, one request for its content
// answered in onResponse, and its listeners and game-event subscriptions dropped when it leaves.

#include <memory>

#include "ui/Layout.h"

class AppMessage;

class BufferTabPanel : public engine::ui::Layout {
public:
    void onExit() override;
    // Asks for the tab's content.
    virtual void prepareShow() = 0;
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message) = 0;

protected:
    bool initWithLayout(const char* layoutFile);
    // Sends request with onResponse listening for (type, action).
    void ask(const char* type, const char* action, std::shared_ptr<AppMessage> request);
};
