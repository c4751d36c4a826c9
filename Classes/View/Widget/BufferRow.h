#pragma once
// What the buffer rows and buffer details of the buffers tab and of the troop dispatch share: a
// buffer kind's icon and intro line and its time bar, which ticks while the row is on the stage.

#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BufferRow : public engine::ui::Layout {
public:
    void onEnter() override;
    void update(float dt) override;

    engine::ui::Widget* getBar() const { return m_bar; }
    engine::ui::Text* getTimeLabel() const { return m_time; }

protected:
    // The intro and icon at their paths below root, the bar at "img_bar_back" with its time label.
    bool bindBufferWidgets(engine::ui::Widget* root, const char* introPath, const char* iconPath, const char* owner);
    // The intro and icon of the goods, and the time left of the shown buffer.
    void showBuffer(const std::vector<MemGood*>& goods);
    virtual const MemBuffer* shownBuffer() const = 0;

private:
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Widget* m_bar = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};
