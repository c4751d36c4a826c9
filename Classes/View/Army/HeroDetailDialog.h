#pragma once
// A popup showing a copy of one hero. Its screens come with the hero feature; until then it is the
// least dialog the buttons that open it need.

#include "Model/MemHero.h"
#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "View/Widget/HeroRecordView.h"

class HeroDetailDialog : public LeastDialog<PopupDialog, -201>, public HeroRecordView {
public:
    ENGINE_CREATE_FUNC(HeroDetailDialog)
    void prepareShow(const MemHero& hero) override;
    const MemHero& getHero() const { return m_hero; }

private:
    MemHero m_hero;
};
