#pragma once
// A private message to one player. Its screen comes with its own feature; until then it is the
// least dialog the union screens need: opened by type, it reads the recipient's "name".

#include <string>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class PrivateChatSendDialog : public LeastDialog<SlideDialog, -142> {
public:
    ENGINE_CREATE_FUNC(PrivateChatSendDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getString("name")); }
    void prepareShow(const std::string& name) {
        m_recipient = name;
        notePrepare({});
    }
    const std::string& getRecipient() const { return m_recipient; }

private:
    std::string m_recipient;
};
