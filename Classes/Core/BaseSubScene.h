#pragma once
// One sub-scene of the game scene (log-on, loading, role creation, the city, city lost): a game
// layer for its world, a UI layer for its widgets, and the stack of dialogs with their masks.
// The dialog at stack index i has z-order 2i + 3 and its mask the z-order below; the bottom
// mask lies at 2, under every dialog.

#include <unordered_map>
#include <vector>

#include "2d/Layer.h"
#include "Base/BundleData.h"
#include "Core/ResourceSetting.h"
#include "Core/SubSceneType.h"
#include "ui/UILayer.h"

class BaseDialog;
class BottomMask;
class DialogMask;

class BaseSubScene : public engine::Layer {
public:
    static constexpr int kGameLayerZOrder = 0;
    static constexpr int kUILayerZOrder = 5;
    static constexpr int kBottomMaskZOrder = 2;

    ~BaseSubScene() override;

    // ---- own virtual operations ----
    virtual int getType() { return SubSceneTypeNone; }
    virtual void onCreated(BundleData bundle) { (void)bundle; }
    virtual void playBgm() {}
    virtual void stopBgm() {}

    // Builds the UI and game layers; each sub-scene's init starts here.
    bool init() override;
    void onExit() override;

    engine::ui::UILayer* getUILayer() const { return m_uiLayer; }
    engine::LayerColor* getGameLayer() const { return m_gameLayer; }

    // ---- the dialog stack ----
    int getDialogCount() const { return static_cast<int>(m_dialogs.size()); }
    static int getZOrderByIndex(int index) { return 2 * index + 3; }
    BaseDialog* getTopDialog() const { return m_dialogs.empty() ? nullptr : m_dialogs.back(); }
    BaseDialog* getDialogAtIndex(int index) const;
    // The topmost dialog of that type.
    BaseDialog* getDialog(int dialogType) const;
    bool isDialogExists(const BaseDialog* dialog) const;

    void showDialog(BaseDialog* dialog, BaseDialog* parent = nullptr);
    // The animated close of every dialog of that type, top down.
    void hideDialog(int dialogType);
    void removeDialog(BaseDialog* dialog);
    void removeDialog(int dialogType);
    void removeAllDialogs();

    void showMaskOfDialog(BaseDialog* dialog, bool fake);
    void hideMaskOfDialog(BaseDialog* dialog);
    void removeMaskOf(BaseDialog* dialog);
    DialogMask* getMaskOfDialog(const BaseDialog* dialog) const;

    void showBottomMask();
    void hideBottomMask();
    BottomMask* getBottomMask() const { return m_bottomMask; }

    // ---- by type ----
    static BaseSubScene* createSubSceneByType(int type);
    // The resources the type needs: the city also keeps the log-on and city-lost sets, the
    // log-on scene the city-lost set.
    static void getResourceSettingByType(int type, ResourceSetting& setting);

protected:
    BaseSubScene();

private:
    // Takes every dialog that matches off the stack, then off the stage with its masks.
    template <class Match> void removeDialogsIf(Match match);
    void renumberDialogs();
    void releaseStack();

    engine::ui::UILayer* m_uiLayer = nullptr;
    engine::LayerColor* m_gameLayer = nullptr;
    std::vector<BaseDialog*> m_dialogs; // bottom first, each retained while on the stack
    std::unordered_map<const BaseDialog*, DialogMask*> m_masks;
    BottomMask* m_bottomMask = nullptr;
};
