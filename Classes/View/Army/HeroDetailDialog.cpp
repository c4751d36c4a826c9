#include "View/Army/HeroDetailDialog.h"

void HeroDetailDialog::prepareShow(const MemHero& hero) {
    m_hero = hero;
    notePrepare({hero.hid});
}
