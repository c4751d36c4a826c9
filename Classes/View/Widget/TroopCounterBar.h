#pragma once
// What the city and the world top bars do alike with their troop counter: fresh counts on every
// troop queue change, and the alarm glow on while troops are worth watching. Each bar draws its
// own counts and glow.

#include "Service/LogicTriggerEvent.h"

class TroopCounterBar {
public:
    virtual ~TroopCounterBar() = default;
    virtual void refreshTroopItem() = 0;
    virtual void startGlowTroopInfo() = 0;
    virtual void stopGlowTroopInfo() = 0;

protected:
    // Handles a troop queue event; false for any other event.
    bool onTroopEvent(LogicTriggerEvent event);
    // As the bar shows: the glow on while a troop queue is in state 3.
    void glowOnShow();
};
