#pragma once
// The union shop, the union dialog's tab; its screen comes with its own feature.

#include "View/Union/UnionLeastPanel.h"

class UnionShopPanel : public UnionLeastPanel {
public:
    ENGINE_CREATE_FUNC(UnionShopPanel)
};
