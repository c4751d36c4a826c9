#pragma once
// What the device's back key does, decided from what is on screen. Kept apart from the
// controller so the rules read as one list.

struct BackKeyState {
    bool guideRunning = false;    // a tutorial guide layer is attached
    bool scoreLayerShown = false; // the city scene shows its rating layer
    bool editing = false;         // the platform's text editor is open
    bool quitDialogShown = false; // the platform's quit confirmation is up
    int dialogCount = 0;          // dialogs on the running sub-scene's stack
    bool anyDialogBackable = false;
    int topDialogShowState = 0;   // 1: its opening has ended
    bool topDialogBackable = false;
};

enum class BackKeyAction {
    Nothing,
    HideQuitDialog,
    ShowQuitDialog,
    HideTopDialog,
};

BackKeyAction decideBackKey(const BackKeyState& state);
