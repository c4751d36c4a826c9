#pragma once
// The layout reader base for the two format generations, 0.2.5 and 0.3: a widget builder and
// one property setter per widget kind, all virtual so the game's reader can replace some.
// The keys are listed in docs/layout-format.md.

#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "ui/KindCast.h"
#include "ui/OptionIndex.h"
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

    // A widget kind: its class name, the widget made for it and its setter.
    struct Kind;

protected:
    // A widget element's "classname" (null when absent or not a string), "options" and
    // "children", read in one pass; the first member of a name counts.
    struct Element {
        const char* classname = nullptr;
        const rapidjson::Value* options = nullptr;
        const rapidjson::Value* children = nullptr;
        const rapidjson::Value& optionsOrNull() const;
    };
    static Element readElement(const rapidjson::Value& data);

    // Whether this generation knows the list and page views.
    virtual bool knowsNewerKinds() const = 0;
    // The kind of that class name in this generation, or null.
    const Kind* kindOf(std::string_view classname) const;
    // A new widget of the kind, or null.
    static Widget* createWidgetOfKind(const Kind* kind);
    // Applies the kind's setter, its options indexed once for every read the setters make.
    void setPropsForKind(Widget* widget, const Kind* kind, const rapidjson::Value& options);
    // Applies the kind's setter; false when the kind is unknown.
    bool setPropsForClass(Widget* widget, std::string_view classname, const rapidjson::Value& options);
    // The options indexed for the setter now running, or those indexed afresh into scratch
    // when a setter is called on its own.
    const OptionIndex& optionsOf(const rapidjson::Value& options, OptionIndex& scratch) const;
    // Builds and attaches every element of the element's "children".
    void buildChildren(Widget* parent, const Element& element);
    void buildChildren(Widget* parent, const rapidjson::Value& data);
    // As a page to a PageView, as an item to a ListView, as a plain child otherwise.
    virtual void attachChild(Widget* parent, Widget* child);
    void applyPanelProperties(Layout* panel, const OptionIndex& options);
    void applyScrollProperties(ScrollView* view, const OptionIndex& options);
    void applyTextStyle(Widget* widget, const OptionIndex& options);
    template <class T> static T* as(Widget* widget) { return kindCast<T>(widget); }

    std::string m_strFilePath;
    // The setters' resolved resource path, kept so its storage serves every widget of a build.
    std::string m_resourcePath;

private:
    const rapidjson::Value* m_indexedOptions = nullptr;
    OptionIndex m_optionIndex;
};

class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
protected:
    bool knowsNewerKinds() const override { return false; }
};

class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
protected:
    bool knowsNewerKinds() const override { return true; }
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
