#pragma once
// What the buffer rows of the buffers tab and of the troop dispatch share: the icon of a buffer
// kind, its time bar and its intro line.

#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"

namespace engine::ui {
class ImageView;
class Text;
class Widget;
} // namespace engine::ui

namespace BufferIcon {
// By sub-type: 0 the goods icon of the gid, 1 to 7 the buffer icons, 8 goods icon 124; others
// leave the icon as it is.
void load(engine::ui::ImageView* icon, int subType, int gid);
// Shows the time left of the buffer on the bar, or disables the bar when none is left.
void showTimeLeft(const MemBuffer* buffer, engine::ui::Widget* bar, engine::ui::Text* time);
// The first goods' sub-type description, or its name without one.
void writeIntro(const std::vector<MemGood*>& goods, engine::ui::Text* intro, engine::ui::ImageView* icon);
} // namespace BufferIcon
