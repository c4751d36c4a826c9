/*
 * Defines the four hooks the header declares, each constructed with its own qualified name; no
 * maker is installed here.
 */
#include "View/City/EmbeddedViews.h"

namespace EmbeddedViews {

Hook<ProgressPanelBase*()> makeProgressPanel("EmbeddedViews::makeProgressPanel");
Hook<engine::ui::Widget*()> makeChatBar("EmbeddedViews::makeChatBar");
Hook<engine::Node*(int)> makeWorldGround("EmbeddedViews::makeWorldGround");
Hook<engine::ui::Widget*(int, engine::Node*)> makeWorldTopBar("EmbeddedViews::makeWorldTopBar");

} // namespace EmbeddedViews
