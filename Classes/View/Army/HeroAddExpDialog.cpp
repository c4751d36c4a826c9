#include "View/Army/HeroAddExpDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void HeroAddExpDialog::prepareShow(int cityId, int heroId, const MemHero& hero) {
    m_hero = hero;
    notePrepare({cityId, heroId});
}

VH_REGISTER_DIALOG(HeroAddExpDialog, HeroAddExpDialog::kDialogType)
