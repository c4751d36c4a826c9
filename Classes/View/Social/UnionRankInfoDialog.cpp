#include "View/Social/UnionRankInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void UnionRankInfoDialog::prepareShowWith(const BundleData& args) {
    MemUnionDetail detail;
    detail.id = args.getInt("unionId");
    detail.name = args.getString("name");
    detail.tag = args.getString("tag");
    detail.flag = args.getInt("flag");
    prepareShow(detail);
}

void UnionRankInfoDialog::prepareShow(const MemUnionDetail& detail) {
    m_detail = detail;
    notePrepare({detail.id});
}

VH_REGISTER_DIALOG(UnionRankInfoDialog, UnionRankInfoDialog::kDialogType)
