#pragma once
// What the troop-trick popup takes from a feature that opens it by type: a trick acting on a
// troop, or one from the configuration that is not acting yet.

#include "Model/MemTrick.h"

class TroopTrickView {
public:
    virtual ~TroopTrickView() = default;
    virtual void prepareShow(const MemTroopTrick* trick) = 0;
    virtual void prepareShow(const MemTrickInfo& trick) = 0;
};
