#pragma once
// The union's relations with other unions, the union dialog's tab; its screen comes with its own feature.

#include "View/Union/UnionLeastPanel.h"

class UnionRelationPanel : public UnionLeastPanel {
public:
    ENGINE_CREATE_FUNC(UnionRelationPanel)
};
