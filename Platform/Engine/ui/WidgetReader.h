#pragma once
// The layout reader base for the two format generations, 0.2.5 and 0.3: a widget builder and
// one property setter per widget kind, all virtual so the game's reader can replace some.
// The keys are listed in docs/layout-format.md.

#include <string>

#include <rapidjson/document.h>

#include "ui/Widget.h"

namespace engine::ui {

class Button;
class CheckBox;
class ImageView;
class Layout;
class ListView;
class LoadingBar;
class PageView;
class ScrollView;
class Slider;
class Text;
class TextAtlas;
class TextBMFont;
class TextField;

class WidgetPropertiesReader {
public:
    virtual ~WidgetPropertiesReader();

    // Builds the widget named by "classname" with its "options" and its "children" (in array
    // order); null for an unknown class name, so the element and its subtree are skipped.
    virtual Widget* widgetFromJsonDictionary(const rapidjson::Value& data);

    virtual void setPropsForWidgetFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setColorPropsForWidgetFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForButtonFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForCheckBoxFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForImageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForLabelFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForLabelAtlasFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForLabelBMFontFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForLoadingBarFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForSliderFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForTextFieldFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForLayoutFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForScrollViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForListViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options);
    virtual void setPropsForPageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options);

    void setFilePath(const std::string& directory) { m_strFilePath = directory; }
    const std::string& getFilePath() const { return m_strFilePath; }

    // {"resourceType", "path"}: 0 a file under the layout's directory, 1 a frame name. False
    // for an empty path or any other type.
    bool resolveResource(const rapidjson::Value& data, std::string& path, TextureResType& type) const;

protected:
    // Whether this generation knows the kind.
    virtual bool knowsClass(const std::string& classname) const = 0;
    // A new widget of the kind, or null.
    Widget* createWidgetForClass(const std::string& classname) const;
    // Applies the kind's setter; false when the kind is unknown.
    bool setPropsForClass(Widget* widget, const std::string& classname, const rapidjson::Value& options);
    // Builds and attaches every element of data["children"].
    void buildChildren(Widget* parent, const rapidjson::Value& data);
    // As a page to a PageView, as an item to a ListView, as a plain child otherwise.
    virtual void attachChild(Widget* parent, Widget* child);
    void applyPanelProperties(Layout* panel, const rapidjson::Value& options);
    void applyScrollProperties(ScrollView* view, const rapidjson::Value& options);
    void applyTextStyle(Widget* widget, const rapidjson::Value& options);

    std::string m_strFilePath;
};

class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
protected:
    bool knowsClass(const std::string& classname) const override;
};

class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
protected:
    bool knowsClass(const std::string& classname) const override;
};

// Reads a whole layout file with the reader its "version" asks for.
class GUIReader {
public:
    // "a.b.c.d" → a·1000 + b·100 + c·10 + d; shorter than 7 characters gives 0.
    static int getVersionInteger(const char* version);
    // The directory part of a path, with its final "/"; "" without one.
    static std::string getFileDirectoryPath(const std::string& path);

    // Null when the file is unreadable, does not parse or has no "version"; the root gets
    // the design size when it has none of its own, and "animation" goes to the recorder.
    static Widget* widgetFromJsonFile(const std::string& file);
};

} // namespace engine::ui
