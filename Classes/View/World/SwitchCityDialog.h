#pragma once
// The player's cities, on its first tab. Its screens come with the world feature; until then it is
// the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"
#include "View/Guide/GuideTargets.h"

class SwitchCityDialog : public LeastDialog<BaseDialog, -61>, public GuideEffectDialog {
public:
    ENGINE_CREATE_FUNC(SwitchCityDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
    // The tutorial's highlight.
    void showGuideEffect() override { m_guideEffectShown = true; }
    bool isGuideEffectShown() const { return m_guideEffectShown; }

private:
    bool m_guideEffectShown = false;
};
