#include "View/Army/RewardHeroDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void RewardHeroDialog::prepareShow(int cityId, int heroId, bool bufferMode, int loyalty) {
    notePrepare({cityId, heroId, bufferMode ? 1 : 0, loyalty});
}

void RewardHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!isError && message) hideDialog();
}

VH_REGISTER_DIALOG(RewardHeroDialog, RewardHeroDialog::kDialogType)
