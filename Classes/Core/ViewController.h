#pragma once
// The one place through which other code switches sub-scenes, finds and closes dialogs and
// shows the global overlays. Every call acts on the running game scene; with none (or no
// sub-scene in it) the calls do nothing and the getters give null or 0.

#include "Core/Singleton.h"

class BaseDialog;

enum ScreenType {
    ScreenTypeNormal = 0,
    ScreenTypeBattle = 1,
};

class ViewController {
    VARNHELM_DECLARE_SINGLETON(ViewController)

public:
    virtual ~ViewController() = default;
    virtual bool init();

    // Dialogs of the current sub-scene, bottom first.
    int getDialogCount();
    BaseDialog* getDialogAtIndex(int index);
    BaseDialog* getTopDialog();
    BaseDialog* getDialog(int dialogType);

    // Global overlays.
    void showRequesting();
    void hideRequesting();
    void showConnecting();
    void hideConnecting();
    void showNetworkDialog(int kind);
    void showEditTextMask();

    ScreenType getScreenType() const { return m_screenType; }
    void setScreenType(ScreenType type) { m_screenType = type; }

private:
    ViewController() = default;

    ScreenType m_screenType = ScreenTypeNormal;
};
