#pragma once
// A panel that draws nothing of itself and its children while a dialog higher on the stack
// covers it completely. Registered with the manager while on the stage.

#include "ui/Layout.h"

class UnvisitableWidget : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(UnvisitableWidget)

    void onEnter() override;
    void onExit() override;
    void visit() override;

    // Whether a dialog above this widget on the current sub-scene's stack covers all of it.
    bool isCoveredByDialogAbove() const;
};
