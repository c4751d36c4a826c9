#pragma once
// A union's flag drawn from its packed id (the world overview, the union dialogs and the cards
// show it). The full drawing comes with the union screens; this least form keeps the id and the
// parts as the shared decode gives them.

#include "2d/Node.h"
#include "Util/UnionUtil.h"

class UnionFlagNode : public engine::Node {
public:
    static UnionFlagNode* create();
    void setFlagId(int flagId);
    int getFlagId() const { return m_flagId; }

private:
    int m_flagId = 0;
    UnionFlagParts m_parts;
};
