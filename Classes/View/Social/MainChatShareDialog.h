#pragma once
// Sharing a hero, a city or a tile into the chat. Its screens come with the chat feature; until
// then it is the least dialog that keeps what it was asked to share.

#include <string>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"

class MainChatShareDialog : public LeastDialog<PopupDialog, -155> {
public:
    ENGINE_CREATE_FUNC(MainChatShareDialog)

    void prepareShow(int shareType, int shareId, const std::string& text, bool unused);
    // "shareType", "shareId" and "text".
    void prepareShowWith(const BundleData& args) override;

    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};
