#pragma once
// The single row the queue panel shows for a category in which nothing runs.

#include "View/Admin/ProgressTypes.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class MainProgressEmptyItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MainProgressEmptyItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom_progress_empty_item.json";

    bool init() override;
    // The category's "nothing runs" text; category 4 leaves it unset.
    void prepareShow(ProgressCatType category);
    engine::ui::Text* getMessageLabel() const { return m_message; }

    // The text key of the category, or null for category 4.
    static const char* messageKey(ProgressCatType category);

private:
    engine::ui::Text* m_message = nullptr;
};
