#include "View/Social/WriteMailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void WriteMailDialog::prepareShowWith(const BundleData& args) {
    if (args.getInt("unionMail") != 0) {
        prepareShow(true, args.getString("unionName"));
    } else {
        prepareShow(args.getString("target"), args.getString("subject"), args.getString("content"));
    }
}

void WriteMailDialog::prepareShow(const std::string& target, const std::string&, const std::string&) {
    m_unionMail = false;
    m_target = target;
    notePrepare({0});
}

void WriteMailDialog::prepareShow(bool isUnionMail, const std::string&) {
    m_unionMail = isUnionMail;
    notePrepare({isUnionMail ? 1 : 0});
}

VH_REGISTER_DIALOG(WriteMailDialog, WriteMailDialog::kDialogType)
