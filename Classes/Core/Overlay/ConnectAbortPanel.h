#pragma once
// The panel of the network dialog: the lost-connection text and its retry button.

#include "ui/Layout.h"

namespace engine::ui {
class Button;
}

class ConnectAbortPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ConnectAbortPanel)
    bool init() override;
    engine::ui::Button* getRetryButton() const { return m_retry; }

private:
    engine::ui::Button* m_retry = nullptr;
};
