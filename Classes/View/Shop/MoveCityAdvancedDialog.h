#pragma once
// Moving the current city to typed tile coordinates with the advanced move goods. Its screen comes
// with the goods feature; until then it is the least dialog the wild tile popup opens.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"

class MoveCityAdvancedDialog : public LeastDialog<SlideDialog, DialogTypes::kMoveCityAdvanced> {
public:
    ENGINE_CREATE_FUNC(MoveCityAdvancedDialog)
    void prepareShowWith(const BundleData& args) override;
    void prepareShow() { notePrepare({m_targetX, m_targetY}); }
    // Presets the target coordinates.
    void enterFrom(int x, int y);
    int getTargetX() const { return m_targetX; }
    int getTargetY() const { return m_targetY; }

private:
    int m_targetX = 0;
    int m_targetY = 0;
};
