#pragma once
// The union's members, the union dialog's tab; its screen comes with its own feature.

#include "View/Union/UnionLeastPanel.h"

class UnionMemberPanel : public UnionLeastPanel {
public:
    ENGINE_CREATE_FUNC(UnionMemberPanel)
};
