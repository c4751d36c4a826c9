#pragma once
// Applies the "Task" replies to the player's state; it serves no action yet, so
// its replies go to the waiting dialogs unchanged.

#include "Handler/BaseNetHandler.h"

class TaskHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Task"; }
};
