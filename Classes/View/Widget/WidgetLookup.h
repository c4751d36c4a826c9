#pragma once
// Finding the widgets of a loaded layout by path, with a log line naming the owner when one is
// missing or of another kind, lighting a button up or down, and showing a picture.

#include <string>

namespace engine::ui {
class ImageView;
class Widget;
} // namespace engine::ui

namespace WidgetLookup {

// Bright and touchable, or dim and untouchable.
void setLit(engine::ui::Widget* widget, bool lit);

// Loads the local picture unless the image shows it already: a row filled again with the same
// icon keeps its sprite instead of making and resolving a new one.
void showPicture(engine::ui::ImageView* image, const std::string& file);

// The widget at the path under root when it is a T; null and a log line naming the owner
// otherwise.
engine::ui::Widget* childAt(engine::ui::Widget* root, const std::string& path, const char* owner);
void logWrongKind(const char* owner, const std::string& path);
template <class T> T* widgetAt(engine::ui::Widget* root, const std::string& path, const char* owner) {
    engine::ui::Widget* widget = childAt(root, path, owner);
    T* typed = dynamic_cast<T*>(widget);
    if (widget && !typed) logWrongKind(owner, path);
    return typed;
}

} // namespace WidgetLookup
