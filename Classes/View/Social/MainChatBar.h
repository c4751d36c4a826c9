#pragma once
// The bottom bar's two-line chat strip. Its lines come with the chat feature.

#include "ui/Layout.h"

class MainChatBar : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MainChatBar)
};
