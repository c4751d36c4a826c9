#pragma once
// Applies the "Buffer" replies to the player's state; it serves no action yet, so
// its replies go to the waiting dialogs unchanged.

#include "Handler/BaseNetHandler.h"

class BufferHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Buffer"; }
};
