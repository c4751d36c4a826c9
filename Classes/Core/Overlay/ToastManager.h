#pragma once
// Raises toasts on the running game scene's toast layer and keeps the live ones, newest
// first. The scene graph owns the toasts; each leaves the queue when it leaves the stage.

#include <deque>
#include <string>

#include "Base/Singleton.h"
#include "Core/Overlay/Toast.h"

class ToastManager {
    VARNHELM_DECLARE_SINGLETON(ToastManager)

public:
    static constexpr int kBattleCommandDialogType = -64;
    static constexpr int kBattleReplayDialogType = -65;

    // Nothing is shown while the tutorial runs or a battle command or replay dialog is open.
    void addToast(int type, const std::string& text, bool playSound);
    // Null when there is no game scene to show it on.
    Toast* createToast(int type, const std::string& text, bool playSound);
    void layoutToastInit(Toast* toast);
    void removeToast(Toast* toast);

    const std::deque<Toast*>& getToasts() const { return m_toasts; }

    // Makes the toasts that queue, progress and handler code raise through the service hook
    // appear here, each with its sound.
    static void installAsToastSink();

private:
    ToastManager() = default;

    std::deque<Toast*> m_toasts;
};
