#pragma once
// The flag chooser. Its screen comes with its own feature; until then it is the least dialog the
// union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class ChooseFlagDialog : public LeastDialog<SlideDialog, -136> {
public:
    ENGINE_CREATE_FUNC(ChooseFlagDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData& args) override {
        prepareShow(args.getInt("flag"), args.getInt("cost") != 0);
    }
    void prepareShow(int flagId, bool withCost) { notePrepare({flagId, withCost ? 1 : 0}); }
    ~ChooseFlagDialog() override { setTarget(nullptr); }
    // The panel whose setFlag runs when a flag is chosen; kept (retained) until the dialog goes.
    void setTarget(engine::ui::Widget* target) {
        if (target) target->retain();
        if (m_target) m_target->release();
        m_target = target;
    }
    engine::ui::Widget* getTarget() const { return m_target; }

private:
    engine::ui::Widget* m_target = nullptr;
};
