#include "Core/Layout/MyWidgetPropertiesReader0300.h"

#include <cstring>

#include "Util/LocalizationManager.h"
#include "Core/Layout/JsonDictionaryHolder.h"
#include "Core/Layout/LayoutOptions.h"
#include "Core/Layout/ScrollViewSider.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using namespace LayoutOptions;
using engine::ui::Widget;

std::string MyWidgetPropertiesReader0300::getLocalizationText(const char* text) {
    if (!text) return std::string();
    const std::size_t length = std::strlen(text);
    if (length < 3 || text[0] != '{') return text;
    return LocalizationManager::getInstance()->getString(std::string(text + 1, length - 2));
}

Widget* MyWidgetPropertiesReader0300::widgetFromJsonDictionary(const rapidjson::Value& data) {
    const std::string classname = text(data, "classname");
    Widget* widget = classname == "Button" ? UISoundButton::create() : createWidgetForClass(classname);
    if (!widget) {
        engine::log("layout: unknown class \"%s\" is skipped", classname.c_str());
        return nullptr;
    }
    setPropsForClass(widget, classname, object(data, "options"));
    buildChildren(widget, data);
    return widget;
}

void MyWidgetPropertiesReader0300::attachChild(Widget* parent, Widget* child) {
    WidgetPropertiesReader0300::attachChild(parent, child);
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(child)) {
        if (ScrollViewSider* sider = ScrollViewSider::create()) sider->setScrollView(view);
    }
}

bool MyWidgetPropertiesReader0300::initWidgetFromJsonDictionary(Widget* widget, JsonDictionaryHolder* holder) {
    if (!widget || !holder) return false;
    useDirectoryOf(holder);
    const rapidjson::Value& tree = holder->getWidgetTree();
    setPropsForClass(widget, text(tree, "classname"), object(tree, "options"));
    buildChildren(widget, tree);
    finishRoot(widget, holder);
    return true;
}

Widget* MyWidgetPropertiesReader0300::createWidget(JsonDictionaryHolder* holder) {
    return holder ? widgetFromJsonDictionary(holder->getWidgetTree()) : nullptr;
}

// ---- setters ----

void MyWidgetPropertiesReader0300::setPropsForButtonFromJsonDictionary(Widget* widget,
                                                                       const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) {
        const bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        std::string path;
        engine::ui::TextureResType type = engine::ui::TextureResType::LOCAL;
        if (resolveResource(object(options, "normalData"), path, type)) button->loadTextureNormal(path, type);
        if (resolveResource(object(options, "pressedData"), path, type)) button->loadTexturePressed(path, type);
        if (resolveResource(object(options, "disabledData"), path, type)) button->loadTextureDisabled(path, type);
        if (scale9) {
            button->setCapInsets(capInsets(options));
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                button->setSize(engine::Size(number(options, "scale9Width"), number(options, "scale9Height")));
        }
        if (has(options, "text")) button->setTitleText(getLocalizationText(text(options, "text").c_str()));
        button->setTitleColor(
            engine::Color3B(byte(options, "textColorR"), byte(options, "textColorG"), byte(options, "textColorB")));
        if (has(options, "fontSize")) button->setTitleFontSize(number(options, "fontSize"));
        if (has(options, "fontName")) button->setTitleFontName(text(options, "fontName"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void MyWidgetPropertiesReader0300::setPropsForLabelFromJsonDictionary(Widget* widget,
                                                                      const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* label = dynamic_cast<engine::ui::Text*>(widget);
    if (label) {
        label->setTouchScaleChangeEnabled(flag(options, "touchScaleEnable"));
        label->setText(getLocalizationText(text(options, "text").c_str()));
        if (has(options, "fontName")) label->setFontName(text(options, "fontName"));
        if (has(options, "areaWidth") && has(options, "areaHeight"))
            label->setTextAreaSize(engine::Size(number(options, "areaWidth"), number(options, "areaHeight")));
        if (has(options, "hAlignment")) label->setTextHorizontalAlignment(integer(options, "hAlignment"));
        if (has(options, "vAlignment")) label->setTextVerticalAlignment(integer(options, "vAlignment"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
    // After the colours, as the platform's label setter orders it.
    if (label && has(options, "fontSize")) label->setFontSize(number(options, "fontSize"));
}

void MyWidgetPropertiesReader0300::setPropsForTextFieldFromJsonDictionary(Widget* widget,
                                                                          const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* field = dynamic_cast<engine::ui::TextField*>(widget)) {
        if (has(options, "placeHolder"))
            field->setPlaceHolder(getLocalizationText(text(options, "placeHolder").c_str()));
        field->setText(getLocalizationText(text(options, "text").c_str()));
        if (has(options, "fontSize")) field->setFontSize(number(options, "fontSize"));
        if (has(options, "fontName")) field->setFontName(text(options, "fontName"));
        if (has(options, "touchSizeWidth") && has(options, "touchSizeHeight"))
            field->setTouchSize(engine::Size(number(options, "touchSizeWidth"), number(options, "touchSizeHeight")));
        // The limit goes in before the switch: switching on cuts the text to the limit held.
        const bool maxLength = flag(options, "maxLengthEnable");
        if (maxLength) field->setMaxLength(integer(options, "maxLength"));
        field->setMaxLengthEnabled(maxLength);
        const bool password = flag(options, "passwordEnable");
        field->setPasswordEnabled(password);
        if (password && has(options, "passwordStyleText"))
            field->setPasswordStyleText(text(options, "passwordStyleText"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}
