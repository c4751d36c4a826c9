#pragma once
// Applies the drill ground's replies, which travel under the type "Ground", to the player's
// state; it serves no action yet, so its replies go to the waiting dialogs unchanged.

#include "Handler/BaseNetHandler.h"

class SchoolHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Ground"; }
};
