#include "View/Army/HeroDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

void HeroDetailDialog::prepareShow(const MemHero& hero) {
    m_hero = hero;
    notePrepare({hero.hid});
}

VH_REGISTER_SHARED_DIALOG(HeroDetailDialog, HeroDetailDialog::kDialogType)
