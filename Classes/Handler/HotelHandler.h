#pragma once
// Applies the "Hotel" replies to the player's state; it serves no action yet, so
// its replies go to the waiting dialogs unchanged.

#include "Handler/BaseNetHandler.h"

class HotelHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Hotel"; }
};
