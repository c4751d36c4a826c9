#pragma once
// The base of every dialog: its show state, the opening and closing road, the parent and child
// relation between dialogs, and the clean-up of everything it registered with itself as the
// target when it leaves the stage. The stack, z-orders and masks belong to the sub-scene.

#include <string>
#include <vector>

#include "Base/BundleData.h"
#include "Core/Overlay/UnvisitableWidget.h"

enum DialogShowState {
    DialogShowOpening = 0,
    DialogShowShown = 1,
    DialogShowHiding = 2,
    DialogShowHidden = 3,
};

// Each dialog class returns its own fixed negative value; a few classes share one.
using DialogType = int;

class BaseDialog : public UnvisitableWidget {
public:
    // ---- own virtual operations ----
    virtual int getDialogType() = 0;
    // The arguments of a dialog opened by type (ViewController::openDialog); a dialog that takes
    // any reads them here and calls its own prepareShow.
    virtual void prepareShowWith(const BundleData& args) { (void)args; }
    virtual bool isBackable() { return true; }
    virtual bool isContainWebView() { return false; }
    virtual bool isNeedMask() { return true; }
    // The opening animation; the base has none.
    virtual void onShowAnimate() { onShowDidEnd(); }
    // The animated close.
    virtual void hideDialog();
    // The close without animation: children first (last to first), then off the stack.
    virtual void instantHideDialog();
    virtual void onShowDidEnd();
    virtual void onHideDidEnd() {}

    // ---- engine overrides ----
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // No button of a closing dialog fires: the touched widget loses its focus.
    void interceptTouchEvent(engine::ui::TouchEventType event, engine::ui::Widget* sender,
                             engine::Touch* touch) override;

    int getDialogShowState() const { return m_showState; }
    void setParentDialog(BaseDialog* dialog) { m_parentDialog = dialog; }
    BaseDialog* getParentDialog() const { return m_parentDialog; }
    void addChildDialog(BaseDialog* dialog);
    void removeChildDialog(BaseDialog* dialog);
    const std::vector<BaseDialog*>& getChildDialogs() const { return m_childDialogs; }

    // The dialog's layout file, read by the system's layout reader; null when it cannot be read.
    static engine::ui::Widget* loadLayout(const std::string& path);

protected:
    // The mask fade-out that starts every close.
    void beginHide();

    int m_showState = DialogShowOpening;
    std::vector<BaseDialog*> m_childDialogs;
    BaseDialog* m_parentDialog = nullptr;
};
