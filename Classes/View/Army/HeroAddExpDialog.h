#pragma once
// Giving a hero experience books. Its screens come with the hero feature; until then it is the
// least dialog the detail page's button needs.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"

class HeroAddExpDialog : public LeastDialog<SlideDialog, -72> {
public:
    ENGINE_CREATE_FUNC(HeroAddExpDialog)

    void prepareShow(int cityId, int heroId, const MemHero& hero);

    const MemHero& getHero() const { return m_hero; }

private:
    MemHero m_hero;
};
