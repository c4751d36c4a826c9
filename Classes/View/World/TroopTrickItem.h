#pragma once
// A trick acting on a troop, as a row of the troop detail, and the empty row that pads the list.

#include "Model/MemTrick.h"
#include "ui/Layout.h"

class TroopTrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TroopTrickItem)
    void prepareShow(const MemTroopTrick* trick) {
        if (trick) m_trick = *trick;
    }
    const MemTroopTrick& getTrick() const { return m_trick; }

private:
    MemTroopTrick m_trick;
};

class EmptyTroopTrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(EmptyTroopTrickItem)
};
