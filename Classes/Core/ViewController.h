#pragma once
// The one place through which other code switches sub-scenes, finds and closes dialogs and
// shows the global overlays. Every call acts on the running game scene; with none (or no
// sub-scene in it) the calls do nothing and the getters give null or 0.

#include "Base/Singleton.h"

class BaseDialog;
class BaseSubScene;
class BundleData;
class GameScene;

enum ScreenType {
    ScreenTypeNormal = 0,
    ScreenTypeBattle = 1,
};

class ViewController {
    VARNHELM_DECLARE_SINGLETON(ViewController)

public:
    virtual ~ViewController() = default;
    // Creates the game scene and runs it as the director's first scene.
    virtual bool init();

    // The director's running scene when it is the game scene, else null.
    GameScene* getRunningScene() const;
    BaseSubScene* getCurrentSubScene() const;

    // Sub-scene switches.
    void gotoInCityScene();
    void gotoOutCityScene();
    void gotoWorldScene();
    // The city again with the ground it shows now; from any other sub-scene the inner city.
    void gotoCurrentCityScene();
    void gotoCreateRoleScene();

    // Dialogs of the current sub-scene, bottom first.
    void showDialog(BaseDialog* dialog, BaseDialog* parent = nullptr);
    // Makes the registered dialog of the type (of that class, for a shared type), hands it the
    // arguments through prepareShowWith and shows it; null when none is registered.
    BaseDialog* openDialog(int dialogType, const BundleData& args, const char* className = nullptr,
                           BaseDialog* parent = nullptr);
    BaseDialog* openDialog(int dialogType);
    // The same for a dialog that must be on the stack before it is prepared: shown without a
    // parent, then handed the arguments.
    BaseDialog* openDialogThenPrepare(int dialogType, const BundleData& args, const char* className = nullptr);
    void removeAllDialogs();
    void removeDialog(int dialogType);
    void removeDialog(BaseDialog* dialog);
    void hideMaskOf(BaseDialog* dialog);
    void removeMaskOf(BaseDialog* dialog);
    void hideDialog(int dialogType);
    BaseDialog* getDialog(int dialogType);
    // The topmost dialog of the type when it is of class T (types are shared by a few classes).
    template <class T> T* getDialogOf(int dialogType) { return dynamic_cast<T*>(getDialog(dialogType)); }
    BaseDialog* getDialogAtIndex(int index);
    int getDialogCount();
    BaseDialog* getTopDialog();
    void showBottomMask();
    void hideBottomMask();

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

    void gotoCity(int citySceneType);
    // The registered dialog of the type, made only while a sub-scene can show it.
    BaseDialog* makeDialog(int dialogType, const char* className);

    ScreenType m_screenType = ScreenTypeNormal;
};
