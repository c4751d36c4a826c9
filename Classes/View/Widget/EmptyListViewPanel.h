#pragma once
// The placeholder a list shows while it has no items: a title and a text between two flower
// images on a background.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

enum EmptyListViewPanelStyle {
    EmptyListViewPanelStyleLight = 0,
    EmptyListViewPanelStyleDark = 1,
};

class EmptyListViewPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(EmptyListViewPanel)
    bool init() override;

    // Mode 0: both texts shown.
    void setTitleContent(const std::string& title, const std::string& content);
    // Mode 1: the content alone, the title hidden.
    void setContentOnly(const std::string& content);
    void setStyle(EmptyListViewPanelStyle style);

    int getMode() const { return m_mode; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getContentLabel() const { return m_content; }
    engine::ui::ImageView* getTopImage() const { return m_top; }
    engine::ui::ImageView* getBottomImage() const { return m_bottom; }
    engine::ui::ImageView* getBackgroundImage() const { return m_background; }

protected:
    void onSizeChanged() override;

private:
    void layoutLabels();

    engine::ui::ImageView* m_background = nullptr;
    engine::ui::ImageView* m_top = nullptr;
    engine::ui::ImageView* m_bottom = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_content = nullptr;
    int m_mode = 1;
    bool m_ready = false;
};
