#pragma once
// A popup showing a copy of one hero. Its screens come with the hero feature; until then it is the
// least dialog the buttons that open it need.

#include "Model/MemHero.h"
#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"

class HeroDetailDialog : public LeastDialog<PopupDialog, -201> {
public:
    ENGINE_CREATE_FUNC(HeroDetailDialog)
    // The dialog keeps its own copy: the caller's record may go while it is open.
    void prepareShow(const MemHero& hero);
    const MemHero& getHero() const { return m_hero; }

private:
    MemHero m_hero;
};
