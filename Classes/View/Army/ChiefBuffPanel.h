/*
 * Declares a display-only widget that takes either a hero, through showChief, or ready numbers,
 * through prepareShow.
 */
#pragma once
// The city chief's bonuses in percent, or the no-chief text.

#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

struct MemHero;

class ChiefBuffPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ChiefBuffPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_citychief_buff_pnl.json";

    bool init() override;
    // The four numbers are ignored when hasChief is false.
    void prepareShow(bool hasChief, int resource, int train, int build, int technic);
    // Changes the numbers alone and leaves visibility as it is, so nothing new appears while the
    // no-chief text is on.
    void setAddPercent(int resource, int train, int build, int technic);
    // The bonuses of that chief (its effective attributes); null shows the no-chief text.
    void showChief(const MemHero* chief);

    engine::ui::Widget* getBuffPanel() const { return m_buff; }
    engine::ui::Text* getNoChiefText() const { return m_noChief; }
    engine::ui::Text* getResourceLabel() const { return m_resource; }
    engine::ui::Text* getTrainLabel() const { return m_train; }
    engine::ui::Text* getBuildLabel() const { return m_build; }
    engine::ui::Text* getTechnicLabel() const { return m_technic; }

private:
    // Parent of the four percent labels in the layout, so hiding it hides them too.
    engine::ui::Widget* m_buff = nullptr;
    engine::ui::Text* m_noChief = nullptr;
    engine::ui::Text* m_resource = nullptr;
    engine::ui::Text* m_train = nullptr;
    engine::ui::Text* m_build = nullptr;
    engine::ui::Text* m_technic = nullptr;
};
