/*
 * Wraps layout lookups so that a miss is logged with its owner and path and comes back as null,
 * which setLit and showPicture accept and ignore.
 */
#include "View/Widget/WidgetLookup.h"

#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

namespace WidgetLookup {

void setLit(engine::ui::Widget* widget, bool lit) {
    if (!widget) return;
    widget->setBright(lit);
    widget->setTouchEnabled(lit);
}

void showPicture(engine::ui::ImageView* image, const std::string& file) {
    if (!image) return;
    // The texture type is compared too: the same name loaded as another type is not the local file
    // and must be replaced.
    if (image->getTextureFile() == file && image->getTextureType() == engine::ui::TextureResType::LOCAL) return;
    image->loadTexture(file);
}

engine::ui::Widget* childAt(engine::ui::Widget* root, const std::string& path, const char* owner) {
    // A null root ends in the same log line as a missing path.
    engine::ui::Widget* widget = root ? MyGUIReader::shareReader()->getChildByPath(root, path) : nullptr;
    if (!widget) engine::log("%s: the layout lacks \"%s\"", owner, path.c_str());
    return widget;
}

void logWrongKind(const char* owner, const std::string& path) {
    engine::log("%s: \"%s\" in the layout is not of the kind it should be", owner, path.c_str());
}

} // namespace WidgetLookup
