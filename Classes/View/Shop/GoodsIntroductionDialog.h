#pragma once
// Describes one goods, quest thing or lottery prize: picture, name, description, the number
// owned (goods) or the prize's amount, and a special note when there is one.

#include <string>

#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
class TextBMFont;
} // namespace engine::ui

class GoodsIntroductionDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(GoodsIntroductionDialog)
    static constexpr int kDialogType = -215;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_main_ui_goods_introduction.json";
    static constexpr int kKindThing = -1;
    static constexpr int kKindGoods = 0;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // kind -1 a quest thing, 0 a goods (with the count owned), any other a lottery prize of that
    // many spins.
    void prepareShow(const std::string& name, const std::string& description, const std::string& special,
                     int count, int id, int kind);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // Opens it, growing from the point, for every GoodsFace tapped.
    static void installAsDescriptionOpener();

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    engine::ui::Text* getHaveLabel() const { return m_have; }
    engine::ui::Text* getSpecialLabel() const { return m_special; }
    engine::ui::TextBMFont* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_have = nullptr;
    engine::ui::Text* m_special = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::TextBMFont* m_count = nullptr;
};
