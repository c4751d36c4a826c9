#pragma once
// The dialog types of the logon road.

enum LoginDialogType {
    LoginDialogTypeLogin = -54,
    LoginDialogTypeServerInMaintenance = -74,
    LoginDialogTypeRequireUpgrade = -75,
    LoginDialogTypeConnectFail = -76,
    LoginDialogTypePasswordInvalid = -77,
    LoginDialogTypeCommonLoginFail = -78,
};
