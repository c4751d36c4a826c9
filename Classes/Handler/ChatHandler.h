#pragma once
// Applies the "Chat" replies to the player's state; it serves no action yet, so
// its replies go to the waiting dialogs unchanged.

#include "Handler/BaseNetHandler.h"

class ChatHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Chat"; }
};
