#pragma once
// The platform's quit-confirmation dialog, on the activity.

class QuitConfirmJni {
public:
    static void showQuitConfirmDialog();
    static void hideQuitConfirmDialog();
    // False when the Java side cannot be asked.
    static bool isQuitConfitmDialogShown();
};
