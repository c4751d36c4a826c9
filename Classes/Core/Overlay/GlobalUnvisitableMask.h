#pragma once
// An empty full-screen panel under the network dialog; while it is on the stage the grounds,
// which ask whether the screen's corners are covered, stop drawing behind the black screen.

#include "Core/Overlay/UnvisitableWidget.h"

class GlobalUnvisitableMask : public UnvisitableWidget {
public:
    ENGINE_CREATE_FUNC(GlobalUnvisitableMask)
    bool init() override;
};
