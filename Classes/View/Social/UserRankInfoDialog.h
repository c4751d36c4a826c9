#pragma once
// A player's public card. Its screen comes with its own feature; until then it is the least
// dialog the union screens need: opened by type and class (its type is shared with the union
// member card), it reads the player's "uid".

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"

class UserRankInfoDialog : public LeastDialog<PopupDialog, -139> {
public:
    static constexpr const char* kClassName = "UserRankInfoDialog";

    ENGINE_CREATE_FUNC(UserRankInfoDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("uid")); }
    void prepareShow(int uid) {
        m_uid = uid;
        notePrepare({uid});
    }
    int getUid() const { return m_uid; }

private:
    int m_uid = 0;
};
