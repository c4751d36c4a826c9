#pragma once
// The attribute section of a hero's detail page. Its points, bonuses and buffers come with the
// hero feature; until then it keeps what it is handed.

#include <vector>

#include "Model/MemHero.h"
#include "Model/MemTrick.h"
#include "ui/Layout.h"

class ManageHeroPanel;

class HeroAttributesPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(HeroAttributesPanel)

    void prepareShow(const MemHero* hero);
    // Keeps copies of the buffers still running (an end time above 0).
    void refreshBuffers(const std::vector<MemBuffer*>& buffers);
    void setManageHeroPanel(ManageHeroPanel* panel) { m_manage = panel; }

    const MemHero& getHero() const { return m_hero; }
    const std::vector<MemBuffer>& getBuffers() const { return m_buffers; }
    ManageHeroPanel* getManageHeroPanel() const { return m_manage; }

private:
    MemHero m_hero;
    std::vector<MemBuffer> m_buffers;
    ManageHeroPanel* m_manage = nullptr;
};
