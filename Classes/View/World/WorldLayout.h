#pragma once
// The world screens' layout widgets (list rows, tab panels).

#include "View/Widget/ScreenLayout.h"

class WorldLayout : public ScreenLayout {};
