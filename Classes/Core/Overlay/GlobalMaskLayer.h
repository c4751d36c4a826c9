#pragma once
// The overlay above every sub-scene and dialog while the client waits for the server: the
// requesting indicator, the connecting text and the network dialog with its retry button.
// Any combination of the three can be shown; the game scene makes and drops the layer.

#include "Base/Hook.h"
#include "ui/UILayer.h"

namespace engine {
class LayerColor;
}

class ConnectAbortPanel;
class GlobalUnvisitableMask;

class GlobalMaskLayer : public engine::ui::UILayer {
public:
    ENGINE_CREATE_FUNC(GlobalMaskLayer)

    static constexpr int kLoadingAnimationTag = 0;
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kWait = 0.5f;   // nothing shows before this
    static constexpr float kFadeIn = 0.5f;
    static constexpr unsigned char kDimOpacity = 128;
    static constexpr float kPanelGrow = 0.2f;

    // What a retry with network does once the dialog is gone; not installed: close the socket
    // and connect again. Tests put a recorder here.
    static Hook<void()> reconnector;
    // Closes the native text input, which would lie above the overlay; the text input installs
    // itself here. Not installed: the text input manager is asked directly when it is editing.
    static Hook<void()> textInputCloser;

    bool init() override;

    bool isRequestingShown() const;
    bool isConnectingShown() const;
    bool isNetworkDialogShown() const { return m_connectAbortPanel != nullptr; }

    void showRequesting();
    void hideRequesting();
    void showConnecting();
    void hideConnecting();
    // The kind is passed along by the callers; the layer does not use it.
    void showNetworkDialog(int kind);
    void hideNetworkDialog();

    engine::ui::Widget* getRootWidget() const { return m_root; }
    engine::LayerColor* getColorLayer() const { return m_colorLayer; }
    engine::ui::Widget* getLoadingImage() const { return m_loadingImage; }
    engine::ui::Widget* getConnectingText() const { return m_connectingText; }
    ConnectAbortPanel* getConnectAbortPanel() const { return m_connectAbortPanel; }
    GlobalUnvisitableMask* getGlobalUnvisitableMask() const { return m_unvisitableMask; }

protected:
    void fadeInColorLayer();
    void showConnectAbortDlg();
    void trueShowConnectAbortDlg();
    void scaleOutTruePanel();
    void hideConnectAbortDlg();
    void addGlobalUnvisitableMask();
    void removeGlobalUnvisitableMask();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    engine::ui::Widget* m_root = nullptr;
    engine::LayerColor* m_colorLayer = nullptr;
    engine::ui::Widget* m_loadingImage = nullptr;
    engine::ui::Widget* m_connectingText = nullptr;
    ConnectAbortPanel* m_connectAbortPanel = nullptr;
    GlobalUnvisitableMask* m_unvisitableMask = nullptr;
};
