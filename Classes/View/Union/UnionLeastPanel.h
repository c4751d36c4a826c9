#pragma once
// A tab panel whose screen a later feature builds: an empty layout that counts how often it was
// asked to load.

#include "View/Union/UnionTabPanel.h"

class UnionLeastPanel : public UnionTabPanel {
public:
    void prepareShow() override { ++m_prepareCount; }
    int getPrepareCount() const { return m_prepareCount; }

private:
    int m_prepareCount = 0;
};
