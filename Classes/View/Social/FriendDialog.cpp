#include "View/Social/FriendDialog.h"

void FriendDialog::prepareShow() { notePrepare({}); }
