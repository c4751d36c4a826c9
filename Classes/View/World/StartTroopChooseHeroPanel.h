/*
 * Declares the widgets through which a hero is picked for a march. StartTroopChooseHeroPanel takes
 * in the candidate heroes, a preset and the order through prepareShow and holds the current pick.
 * Each ChooseHeroItem row carries one hero and a pointer back to that panel, while
 * StartTroopChoosedHeroPanel is a separate widget handed in to display a hero's attributes. Heroes
 * travel as raw MemHero pointers, so the model objects must outlive their use here.
 */
#pragma once
// The hero choice of the troop dispatch: the chosen hero's portrait, the drop-down list of the
// city's idle heroes (best level first), the chosen-hero panel under the soldiers and the rows.

#include <vector>

#include "Model/MemHero.h"
#include "Protocol/SchoolMessages.h"
#include "ui/Layout.h"

class HeroFace;
// Needed ahead of the definition because ChooseHeroItem names the panel in prepareShow and in a
// field.
class StartTroopChooseHeroPanel;

namespace engine::ui {
class Button;
class ListView;
class Text;
} // namespace engine::ui

// The actual value in plain digits, green when a goods bonus lifts it over the base sum.
void setHeroAttributeText(int base, int actual, engine::ui::Text* label);

// Its fields are widget pointers only: neither the hero nor the order is remembered, so a change
// of either needs another refresh call.
class StartTroopChoosedHeroPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StartTroopChoosedHeroPanel)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_choosed_hero_attr_pnl.json";

    bool init() override;
    void refresh(const MemHero* hero, StartTroopOrder order);
    void setAttributeText(int base, int actual, engine::ui::Text* label) { setHeroAttributeText(base, actual, label); }

    engine::ui::Widget* getNoHeroPanel() const { return m_noHero; }
    engine::ui::Widget* getAttributePanel() const { return m_attributes; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getBraveryLabel() const { return m_bravery; }

private:
    engine::ui::Widget* m_noHero = nullptr;
    engine::ui::Widget* m_attributes = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_affair = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_leadership = nullptr;
};

// A plain Layout and not a StartTroopCountRow, since a hero is picked whole and there is no amount
// to slide or type.
class ChooseHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ChooseHeroItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_hero_item.json";

    bool init() override;
    void prepareShow(MemHero* hero, StartTroopChooseHeroPanel* panel);
    void setSelect(int hid);
    MemHero* getMem() const { return m_hero; }
    void setAttributeText(int base, int actual, engine::ui::Text* label) { setHeroAttributeText(base, actual, label); }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* getSelectedMark() const { return m_selected; }
    engine::ui::Text* getLevelLabel() const { return m_level; }
    engine::ui::Text* getBraveryLabel() const { return m_bravery; }

private:
    // Null on a row that was created but not yet prepared, so callers of getMem must allow for
    // null.
    MemHero* m_hero = nullptr;
    StartTroopChooseHeroPanel* m_panel = nullptr;
    HeroFace* m_face = nullptr;
    engine::ui::Text* m_affair = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_leadership = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Widget* m_selected = nullptr;
};

class StartTroopChooseHeroPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StartTroopChooseHeroPanel)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_ground_dlg_army_pnl_starttroop_dlg_troops_panel_hero_dlg.json";
    static constexpr float kAnimateDuration = 0.5f;

    bool init() override;
    // The heroes, the order and the attribute panel arrive here and not in init, so a freshly
    // created panel has nothing to offer until this is called.
    void prepareShow(const std::vector<MemHero*>& heroes, MemHero* preset, StartTroopOrder order,
                     StartTroopChoosedHeroPanel* attributePanel);
    MemHero* getSelectHero() const { return m_selected; }
    void setSelect(MemHero* hero);
    bool mustChooseHero() const;

    void onShow();
    void onShowEnd();
    void onHide();
    void onHideEnd();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // A reference to the panel's own vector, which follows later changes of the list; copy it to
    // keep a snapshot.
    const std::vector<MemHero*>& getListedHeroes() const { return m_heroes; }
    engine::ui::ListView* getListView() const { return m_list; }
    engine::ui::Widget* getEmptyLabel() const { return m_empty; }
    engine::ui::Widget* getAvatarPanel() const { return m_avatar; }
    engine::ui::Text* getChosenNameLabel() const { return m_chosenName; }
    bool isListOpen() const { return m_open; }

private:
    void showChosenSlot(const MemHero* hero, bool required);
    void setRowsTouchable(bool touchable);

    // The picked hero, or null; the field of the same name in ChooseHeroItem is a widget, not a
    // hero.
    MemHero* m_selected = nullptr;
    StartTroopOrder m_order = StartTroopOrderTransfer;
    std::vector<MemHero*> m_heroes;
    // Supplied by the caller of prepareShow, and null before that.
    StartTroopChoosedHeroPanel* m_attributePanel = nullptr;
    bool m_open = false;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_empty = nullptr;
    engine::ui::Widget* m_selectedMark = nullptr;
    engine::ui::Widget* m_mask = nullptr;
    engine::ui::Text* m_chosenName = nullptr;
    engine::ui::Widget* m_avatar = nullptr;
    engine::ui::Button* m_change = nullptr;
    HeroFace* m_face = nullptr;
};
