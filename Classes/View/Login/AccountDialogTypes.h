#pragma once
// The dialog types of the account, server and settings dialogs. -51 belongs to two classes (the
// language and the tag page); whoever looks it up checks the class before use.

enum AccountDialogType {
    AccountDialogTypeMainSetting = -50,
    AccountDialogTypeSelectLanguage = -51,
    AccountDialogTypeSetTag = -51,
    AccountDialogTypeSelectServer = -52,
    AccountDialogTypeBindMail = -53,
    AccountDialogTypeBindChoose = -57,
    AccountDialogTypeLogoutConfirm = -58,
    AccountDialogTypeHelp = -164,
    AccountDialogTypeChatRule = -191,
    AccountDialogTypeServiceTerm = -192,
    AccountDialogTypePersonalize = -196,
    AccountDialogTypeFeedback = -204,
    AccountDialogTypeMainBindBenefit = -216,
};
