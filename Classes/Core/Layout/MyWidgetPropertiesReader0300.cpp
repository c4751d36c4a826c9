#include "Core/Layout/MyWidgetPropertiesReader0300.h"

#include <cstring>
#include <string_view>

#include "Util/LocalizationManager.h"
#include "Core/Layout/JsonDictionaryHolder.h"
#include "Core/Layout/ScrollViewSider.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using K = engine::ui::OptionKey;
using engine::ui::Widget;

std::string MyWidgetPropertiesReader0300::getLocalizationText(const char* text) {
    if (!text) return std::string();
    const std::size_t length = std::strlen(text);
    if (length < 3 || text[0] != '{') return text;
    return LocalizationManager::getInstance()->getString(std::string(text + 1, length - 2));
}

Widget* MyWidgetPropertiesReader0300::widgetFromJsonDictionary(const rapidjson::Value& data) {
    const Element element = readElement(data);
    const std::string_view classname = element.classname ? element.classname : "";
    const Kind* kind = kindOf(classname);
    Widget* widget = classname == "Button" ? UISoundButton::create() : createWidgetOfKind(kind);
    if (!widget) {
        engine::log("layout: unknown class \"%s\" is skipped", classname.data());
        return nullptr;
    }
    setPropsForKind(widget, kind, element.optionsOrNull());
    buildChildren(widget, element);
    return widget;
}

void MyWidgetPropertiesReader0300::attachChild(Widget* parent, Widget* child) {
    WidgetPropertiesReader0300::attachChild(parent, child);
    if (auto* view = engine::ui::kindCast<engine::ui::ScrollView>(child)) {
        if (ScrollViewSider* sider = ScrollViewSider::create()) sider->setScrollView(view);
    }
}

bool MyWidgetPropertiesReader0300::initWidgetFromJsonDictionary(Widget* widget, JsonDictionaryHolder* holder) {
    if (!widget || !holder) return false;
    useDirectoryOf(holder);
    const Element tree = readElement(holder->getWidgetTree());
    setPropsForClass(widget, tree.classname ? tree.classname : "", tree.optionsOrNull());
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
    engine::ui::OptionIndex scratch;
    const engine::ui::OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = as<engine::ui::Button>(widget)) {
        const bool scale9 = o.flag(K::scale9Enable);
        button->setScale9Enabled(scale9);
        std::string& path = m_resourcePath;
        engine::ui::TextureResType type = engine::ui::TextureResType::LOCAL;
        if (resolveResource(o.object(K::normalData), path, type)) button->loadTextureNormal(path, type);
        if (resolveResource(o.object(K::pressedData), path, type)) button->loadTexturePressed(path, type);
        if (resolveResource(o.object(K::disabledData), path, type)) button->loadTextureDisabled(path, type);
        if (scale9) {
            button->setCapInsets(o.capInsets());
            if (o.has(K::scale9Width) && o.has(K::scale9Height))
                button->setSize(engine::Size(o.number(K::scale9Width), o.number(K::scale9Height)));
        }
        if (o.has(K::text)) button->setTitleText(getLocalizationText(o.text(K::text)));
        button->setTitleColor(
            engine::Color3B(o.byte(K::textColorR), o.byte(K::textColorG), o.byte(K::textColorB)));
        if (o.has(K::fontSize)) button->setTitleFontSize(o.number(K::fontSize));
        if (o.has(K::fontName)) button->setTitleFontName(o.text(K::fontName));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void MyWidgetPropertiesReader0300::setPropsForLabelFromJsonDictionary(Widget* widget,
                                                                      const rapidjson::Value& options) {
    engine::ui::OptionIndex scratch;
    const engine::ui::OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* label = as<engine::ui::Text>(widget);
    if (label) {
        // Laid out once, when every setting is in.
        label->beginUpdate();
        label->setTouchScaleChangeEnabled(o.flag(K::touchScaleEnable));
        label->setText(getLocalizationText(o.text(K::text)));
        if (o.has(K::fontName)) label->setFontName(o.text(K::fontName));
        if (o.has(K::areaWidth) && o.has(K::areaHeight))
            label->setTextAreaSize(engine::Size(o.number(K::areaWidth), o.number(K::areaHeight)));
        if (o.has(K::hAlignment)) label->setTextHorizontalAlignment(o.integer(K::hAlignment));
        if (o.has(K::vAlignment)) label->setTextVerticalAlignment(o.integer(K::vAlignment));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
    // After the colours, as the platform's label setter orders it.
    if (label && o.has(K::fontSize)) label->setFontSize(o.number(K::fontSize));
    if (label) label->endUpdate();
}

void MyWidgetPropertiesReader0300::setPropsForTextFieldFromJsonDictionary(Widget* widget,
                                                                          const rapidjson::Value& options) {
    engine::ui::OptionIndex scratch;
    const engine::ui::OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* field = as<engine::ui::TextField>(widget)) {
        if (o.has(K::placeHolder))
            field->setPlaceHolder(getLocalizationText(o.text(K::placeHolder)));
        field->setText(getLocalizationText(o.text(K::text)));
        if (o.has(K::fontSize)) field->setFontSize(o.number(K::fontSize));
        if (o.has(K::fontName)) field->setFontName(o.text(K::fontName));
        if (o.has(K::touchSizeWidth) && o.has(K::touchSizeHeight))
            field->setTouchSize(engine::Size(o.number(K::touchSizeWidth), o.number(K::touchSizeHeight)));
        // The limit goes in before the switch: switching on cuts the text to the limit held.
        const bool maxLength = o.flag(K::maxLengthEnable);
        if (maxLength) field->setMaxLength(o.integer(K::maxLength));
        field->setMaxLengthEnabled(maxLength);
        const bool password = o.flag(K::passwordEnable);
        field->setPasswordEnabled(password);
        if (password && o.has(K::passwordStyleText))
            field->setPasswordStyleText(o.text(K::passwordStyleText));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}
