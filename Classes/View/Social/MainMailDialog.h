#pragma once
// The mail box on a tab (1 the reports). Its screens come with their own feature; until then it is
// the least dialog the buttons that open it need, and it keeps the mails sent while it is open.

#include <memory>
#include <vector>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"
#include "Model/BattleRecords.h"

class AppMessage;

class MainMailDialog : public LeastDialog<BaseDialog, -35> {
public:
    ENGINE_CREATE_FUNC(MainMailDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    void prepareShow(int tab);
    // The reply of a sent personal mail: the outbox gains it.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    const std::vector<MemMail>& getSentMails() const { return m_sentMails; }

private:
    std::vector<MemMail> m_sentMails;
};
