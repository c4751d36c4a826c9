#pragma once
// The base of every dialog: its show state and the operations the dialog stack and the back
// key rely on. The layout, animations and masks come with the dialog framework.

#include "base/Ref.h"

enum DialogShowState {
    DialogShowOpening = 0,
    DialogShowShown = 1,
    DialogShowHiding = 2,
    DialogShowHidden = 3,
};

class BaseDialog : public engine::Ref {
public:
    virtual int getDialogType() = 0;
    virtual bool isBackable() { return true; }
    virtual bool isContainWebView() { return false; }
    virtual bool isNeedMask() { return true; }
    virtual void onShowAnimate() { onShowDidEnd(); }
    virtual void hideDialog();
    virtual void instantHideDialog();
    virtual void onShowDidEnd() { m_showState = DialogShowShown; }
    virtual void onHideDidEnd() {}

    int getDialogShowState() const { return m_showState; }

protected:
    int m_showState = DialogShowOpening;
};
