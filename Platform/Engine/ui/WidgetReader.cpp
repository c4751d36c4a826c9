#include "ui/WidgetReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DictionaryHelper.h"
#include "ui/ImageView.h"
#include "ui/LayoutAnimationManager.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"
#include "ui/TextField.h"

namespace engine::ui {

namespace {

DictionaryHelper& dict() { return *DictionaryHelper::getInstance(); }

bool has(const rapidjson::Value& options, const char* key) { return dict().checkObjectExist_json(options, key); }
float num(const rapidjson::Value& options, const char* key, float def = 0) {
    return dict().getFloatValue_json(options, key, def);
}
int integer(const rapidjson::Value& options, const char* key, int def = 0) {
    return dict().getIntValue_json(options, key, def);
}
bool flag(const rapidjson::Value& options, const char* key, bool def = false) {
    return dict().getBooleanValue_json(options, key, def);
}
std::string text(const rapidjson::Value& options, const char* key, const char* def = "") {
    const char* s = dict().getStringValue_json(options, key, def);
    return s ? s : "";
}
GLubyte byte(const rapidjson::Value& options, const char* key, int def = 255) {
    int v = integer(options, key, def);
    return static_cast<GLubyte>(v < 0 ? 0 : v > 255 ? 255 : v);
}
Rect capInsets(const rapidjson::Value& options) {
    return Rect(num(options, "capInsetsX"), num(options, "capInsetsY"), num(options, "capInsetsWidth"),
                num(options, "capInsetsHeight"));
}

// The widget kinds by class name, for both generations.
struct KindEntry {
    const char* classname;
    Widget* (*create)();
    void (WidgetPropertiesReader::*setter)(Widget*, const rapidjson::Value&);
};

template <class T> Widget* make() { return T::create(); }

const KindEntry kKinds[] = {
    {"Button", &make<Button>, &WidgetPropertiesReader::setPropsForButtonFromJsonDictionary},
    {"TextButton", &make<Button>, &WidgetPropertiesReader::setPropsForButtonFromJsonDictionary},
    {"CheckBox", &make<CheckBox>, &WidgetPropertiesReader::setPropsForCheckBoxFromJsonDictionary},
    {"Label", &make<Text>, &WidgetPropertiesReader::setPropsForLabelFromJsonDictionary},
    {"TextArea", &make<Text>, &WidgetPropertiesReader::setPropsForLabelFromJsonDictionary},
    {"LabelAtlas", &make<TextAtlas>, &WidgetPropertiesReader::setPropsForLabelAtlasFromJsonDictionary},
    {"LabelBMFont", &make<TextBMFont>, &WidgetPropertiesReader::setPropsForLabelBMFontFromJsonDictionary},
    {"LoadingBar", &make<LoadingBar>, &WidgetPropertiesReader::setPropsForLoadingBarFromJsonDictionary},
    {"Slider", &make<Slider>, &WidgetPropertiesReader::setPropsForSliderFromJsonDictionary},
    {"TextField", &make<TextField>, &WidgetPropertiesReader::setPropsForTextFieldFromJsonDictionary},
    {"ImageView", &make<ImageView>, &WidgetPropertiesReader::setPropsForImageViewFromJsonDictionary},
    {"Panel", &make<Layout>, &WidgetPropertiesReader::setPropsForLayoutFromJsonDictionary},
    {"ScrollView", &make<ScrollView>, &WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary},
    {"DragPanel", &make<ScrollView>, &WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary},
    {"ListView", &make<ListView>, &WidgetPropertiesReader::setPropsForListViewFromJsonDictionary},
    {"PageView", &make<PageView>, &WidgetPropertiesReader::setPropsForPageViewFromJsonDictionary},
};

const KindEntry* findKind(const std::string& classname) {
    for (const KindEntry& kind : kKinds)
        if (classname == kind.classname) return &kind;
    return nullptr;
}

} // namespace

WidgetPropertiesReader::~WidgetPropertiesReader() = default;

// ---- building ----

Widget* WidgetPropertiesReader::createWidgetForClass(const std::string& classname) const {
    if (!knowsClass(classname)) return nullptr;
    const KindEntry* kind = findKind(classname);
    return kind ? kind->create() : nullptr;
}

bool WidgetPropertiesReader::setPropsForClass(Widget* widget, const std::string& classname,
                                              const rapidjson::Value& options) {
    if (!widget || !knowsClass(classname)) return false;
    const KindEntry* kind = findKind(classname);
    if (!kind) return false;
    (this->*kind->setter)(widget, options);
    return true;
}

void WidgetPropertiesReader::attachChild(Widget* parent, Widget* child) {
    if (auto* pages = dynamic_cast<PageView*>(parent)) {
        if (auto* page = dynamic_cast<Layout*>(child)) {
            pages->addPage(page);
            return;
        }
    }
    if (auto* list = dynamic_cast<ListView*>(parent)) {
        list->pushBackCustomItem(child);
        return;
    }
    parent->addChild(child);
}

void WidgetPropertiesReader::buildChildren(Widget* parent, const rapidjson::Value& data) {
    const int count = dict().getArrayCount_json(data, "children");
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& element = dict().getSubDictionary_json(data, "children", i);
        if (Widget* child = widgetFromJsonDictionary(element)) attachChild(parent, child);
    }
}

Widget* WidgetPropertiesReader::widgetFromJsonDictionary(const rapidjson::Value& data) {
    const char* classname = dict().getStringValue_json(data, "classname");
    if (!classname) {
        engine::log("layout: a widget without \"classname\" is skipped");
        return nullptr;
    }
    Widget* widget = createWidgetForClass(classname);
    if (!widget) {
        engine::log("layout: unknown class \"%s\" is skipped", classname);
        return nullptr;
    }
    setPropsForClass(widget, classname, dict().getSubDictionary_json(data, "options"));
    buildChildren(widget, data);
    return widget;
}

bool WidgetPropertiesReader0250::knowsClass(const std::string& classname) const {
    return classname != "ListView" && classname != "PageView" && findKind(classname) != nullptr;
}

bool WidgetPropertiesReader0300::knowsClass(const std::string& classname) const {
    return findKind(classname) != nullptr;
}

bool WidgetPropertiesReader::resolveResource(const rapidjson::Value& data, std::string& path,
                                             TextureResType& type) const {
    if (!data.IsObject()) return false;
    const std::string name = text(data, "path");
    if (name.empty()) return false;
    switch (integer(data, "resourceType", -1)) {
    case 0:
        path = m_strFilePath + name;
        type = TextureResType::LOCAL;
        return true;
    case 1:
        path = name;
        type = TextureResType::PLIST;
        return true;
    default:
        return false;
    }
}

// ---- general and colour properties ----

void WidgetPropertiesReader::applyTextStyle(Widget* widget, const rapidjson::Value& options) {
    if (auto* label = dynamic_cast<Text*>(widget)) {
        label->setFontStyle(integer(options, "fontStyle", 0));
        label->setHtmlEnabled(flag(options, "htmlEnable", false));
    }
}

void WidgetPropertiesReader::setPropsForWidgetFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    if (has(options, "name")) widget->setName(text(options, "name"));
    widget->setTag(integer(options, "tag", -1));
    if (has(options, "width") || has(options, "height"))
        widget->setSize(Size(num(options, "width"), num(options, "height")));
    if (has(options, "ignoreSize")) widget->ignoreContentAdaptWithSize(flag(options, "ignoreSize"));
    const Point anchor = widget->getAnchorPoint();
    widget->setAnchorPoint(Point(num(options, "anchorPointX", anchor.x), num(options, "anchorPointY", anchor.y)));
    widget->setPosition(Point(num(options, "x"), num(options, "y")));
    widget->setVisible(flag(options, "visible", true));
    widget->setEnabled(flag(options, "enabled", true));
    widget->setTouchEnabled(flag(options, "touchAble", false));
    widget->setLocalZOrder(integer(options, "ZOrder", 0));
    widget->setScaleX(num(options, "scaleX", 1));
    widget->setScaleY(num(options, "scaleY", 1));
    widget->setRotation(num(options, "rotation", 0));
    applyTextStyle(widget, options);
}

void WidgetPropertiesReader::setColorPropsForWidgetFromJsonDictionary(Widget* widget,
                                                                       const rapidjson::Value& options) {
    widget->setOpacity(byte(options, "opacity"));
    widget->setColor(Color3B(byte(options, "colorR"), byte(options, "colorG"), byte(options, "colorB")));
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

// ---- kinds ----

void WidgetPropertiesReader::setPropsForButtonFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = dynamic_cast<Button*>(widget)) {
        const bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(dict().getSubDictionary_json(options, "normalData"), path, type))
            button->loadTextureNormal(path, type);
        if (resolveResource(dict().getSubDictionary_json(options, "pressedData"), path, type))
            button->loadTexturePressed(path, type);
        if (resolveResource(dict().getSubDictionary_json(options, "disabledData"), path, type))
            button->loadTextureDisabled(path, type);
        if (scale9) {
            button->setCapInsets(capInsets(options));
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                button->setSize(Size(num(options, "scale9Width"), num(options, "scale9Height")));
        }
        if (has(options, "text")) button->setTitleText(text(options, "text"));
        button->setTitleColor(Color3B(byte(options, "textColorR"), byte(options, "textColorG"), byte(options, "textColorB")));
        if (has(options, "fontSize")) button->setTitleFontSize(num(options, "fontSize"));
        if (has(options, "fontName")) button->setTitleFontName(text(options, "fontName"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForCheckBoxFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = dynamic_cast<CheckBox*>(widget)) {
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        auto load = [&](const char* key, void (CheckBox::*loader)(const std::string&, TextureResType)) {
            if (resolveResource(dict().getSubDictionary_json(options, key), path, type)) (box->*loader)(path, type);
        };
        load("backGroundBoxData", &CheckBox::loadTextureBackGround);
        load("backGroundBoxSelectedData", &CheckBox::loadTextureBackGroundSelected);
        load("frontCrossData", &CheckBox::loadTextureFrontCross);
        load("backGroundBoxDisabledData", &CheckBox::loadTextureBackGroundDisabled);
        load("frontCrossDisabledData", &CheckBox::loadTextureFrontCrossDisabled);
        box->setSelectedState(flag(options, "selectedState"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForImageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* image = dynamic_cast<ImageView*>(widget)) {
        const bool scale9 = flag(options, "scale9Enable");
        image->setScale9Enabled(scale9);
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(dict().getSubDictionary_json(options, "fileNameData"), path, type))
            image->loadTexture(path, type);
        if (scale9) {
            image->setCapInsets(capInsets(options));
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                image->setSize(Size(num(options, "scale9Width"), num(options, "scale9Height")));
        }
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLabelFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* label = dynamic_cast<Text*>(widget);
    if (label) {
        label->setTouchScaleChangeEnabled(flag(options, "touchScaleEnable"));
        label->setText(text(options, "text"));
        if (has(options, "fontName")) label->setFontName(text(options, "fontName"));
        if (has(options, "areaWidth") && has(options, "areaHeight"))
            label->setTextAreaSize(Size(num(options, "areaWidth"), num(options, "areaHeight")));
        if (has(options, "hAlignment")) label->setTextHorizontalAlignment(integer(options, "hAlignment"));
        if (has(options, "vAlignment")) label->setTextVerticalAlignment(integer(options, "vAlignment"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
    if (label && has(options, "fontSize")) label->setFontSize(num(options, "fontSize"));
}

void WidgetPropertiesReader::setPropsForLabelAtlasFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* atlas = dynamic_cast<TextAtlas*>(widget)) {
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        const bool file = resolveResource(dict().getSubDictionary_json(options, "charMapFileData"), path, type) &&
                          type == TextureResType::LOCAL;
        const std::string start = text(options, "startCharMap");
        atlas->setProperty(text(options, "stringValue"), file ? path : std::string(), integer(options, "itemWidth"),
                           integer(options, "itemHeight"), start);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLabelBMFontFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* font = dynamic_cast<TextBMFont*>(widget)) {
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(dict().getSubDictionary_json(options, "fileNameData"), path, type) &&
            type == TextureResType::LOCAL)
            font->setFntFile(path);
        font->setText(text(options, "text"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLoadingBarFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
        const bool scale9 = flag(options, "scale9Enable");
        bar->setScale9Enabled(scale9);
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(dict().getSubDictionary_json(options, "textureData"), path, type))
            bar->loadTexture(path, type);
        if (scale9) bar->setCapInsets(capInsets(options));
        bar->setDirection(integer(options, "direction") == 1 ? LoadingBarType::RIGHT : LoadingBarType::LEFT);
        bar->setPercent(integer(options, "percent", 100));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForSliderFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* slider = dynamic_cast<Slider*>(widget)) {
        std::string path;
        TextureResType type = TextureResType::LOCAL;
        auto load = [&](const char* key, void (Slider::*loader)(const std::string&, TextureResType)) {
            if (resolveResource(dict().getSubDictionary_json(options, key), path, type)) (slider->*loader)(path, type);
        };
        load("barFileNameData", &Slider::loadBarTexture);
        load("ballNormalData", &Slider::loadSlidBallTextureNormal);
        load("ballPressedData", &Slider::loadSlidBallTexturePressed);
        load("ballDisabledData", &Slider::loadSlidBallTextureDisabled);
        load("progressBarData", &Slider::loadProgressBarTexture);
        slider->setPercent(integer(options, "percent", 0));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForTextFieldFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* field = dynamic_cast<TextField*>(widget)) {
        if (has(options, "placeHolder")) field->setPlaceHolder(text(options, "placeHolder"));
        field->setText(text(options, "text"));
        if (has(options, "fontSize")) field->setFontSize(num(options, "fontSize"));
        if (has(options, "fontName")) field->setFontName(text(options, "fontName"));
        if (has(options, "touchSizeWidth") && has(options, "touchSizeHeight"))
            field->setTouchSize(Size(num(options, "touchSizeWidth"), num(options, "touchSizeHeight")));
        const bool maxLength = flag(options, "maxLengthEnable");
        field->setMaxLengthEnabled(maxLength);
        if (maxLength) field->setMaxLength(integer(options, "maxLength"));
        const bool password = flag(options, "passwordEnable");
        field->setPasswordEnabled(password);
        if (password && has(options, "passwordStyleText")) field->setPasswordStyleText(text(options, "passwordStyleText"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::applyPanelProperties(Layout* panel, const rapidjson::Value& options) {
    const bool scale9 = flag(options, "backGroundScale9Enable");
    panel->setBackGroundImageScale9Enabled(scale9);
    std::string path;
    TextureResType type = TextureResType::LOCAL;
    if (resolveResource(dict().getSubDictionary_json(options, "backGroundImageData"), path, type))
        panel->setBackGroundImage(path, type);
    if (scale9) panel->setBackGroundImageCapInsets(capInsets(options));
    const int colorType = integer(options, "colorType", 0);
    panel->setBackGroundColorType(colorType >= 0 && colorType <= 2 ? static_cast<LayoutBackGroundColorType>(colorType)
                                                                   : LayoutBackGroundColorType::NONE);
    const Color3B color(byte(options, "bgColorR"), byte(options, "bgColorG"), byte(options, "bgColorB"));
    panel->setBackGroundColor(color);
    panel->setBackGroundColor(color, color);
    panel->setBackGroundColorOpacity(byte(options, "bgColorOpacity"));
    panel->setClippingEnabled(flag(options, "clipAble"));
}

void WidgetPropertiesReader::applyScrollProperties(ScrollView* view, const rapidjson::Value& options) {
    const Size size = view->getSize();
    view->setInnerContainerSize(Size(num(options, "innerWidth", size.width), num(options, "innerHeight", size.height)));
    const int direction = integer(options, "direction", 1);
    view->setDirection(direction >= 0 && direction <= 3 ? static_cast<ScrollViewDir>(direction) : ScrollViewDir::VERTICAL);
    view->setBounceEnabled(flag(options, "bounceEnable"));
}

void WidgetPropertiesReader::setPropsForLayoutFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* panel = dynamic_cast<Layout*>(widget)) applyPanelProperties(panel, options);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* view = dynamic_cast<ScrollView*>(widget)) {
        applyPanelProperties(view, options);
        applyScrollProperties(view, options);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForListViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* list = dynamic_cast<ListView*>(widget)) {
        applyPanelProperties(list, options);
        applyScrollProperties(list, options);
        const int gravity = integer(options, "gravity", 2);
        list->setGravity(gravity >= 0 && gravity <= 5 ? static_cast<ListViewGravity>(gravity)
                                                      : ListViewGravity::CENTER_HORIZONTAL);
        list->setItemsMargin(num(options, "itemMargin"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForPageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* pages = dynamic_cast<PageView*>(widget)) applyPanelProperties(pages, options);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// ---- files ----

int GUIReader::getVersionInteger(const char* version) {
    if (!version) return 0;
    const std::string s(version);
    if (s.size() < 7) return 0;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t dot = s.find('.', start);
        if (dot == std::string::npos) break;
        parts.push_back(s.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(s.substr(start));
    static const int kWeights[] = {1000, 100, 10, 1};
    // The text comes from a file: parts and sum in 64 bits, saturated to int, so no digits overflow.
    int64_t result = 0;
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) {
        const long long part = std::clamp<long long>(std::strtoll(parts[i].c_str(), nullptr, 10), INT_MIN, INT_MAX);
        result += part * kWeights[i];
    }
    return static_cast<int>(std::clamp<int64_t>(result, INT_MIN, INT_MAX));
}

std::string GUIReader::getFileDirectoryPath(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Widget* GUIReader::widgetFromJsonFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    const std::string content = files->getStringFromFile(fullPath);
    if (content.empty() || content[0] == '\0') {
        engine::log("layout: cannot read \"%s\"", file.c_str());
        return nullptr;
    }
    rapidjson::Document document;
    document.Parse<0>(content.c_str());
    if (document.HasParseError()) {
        engine::log("layout: \"%s\" does not parse (offset %zu)", file.c_str(), document.GetErrorOffset());
        return nullptr;
    }
    const char* version = dict().getStringValue_json(document, "version");
    if (!version) {
        engine::log("layout: \"%s\" has no version", file.c_str());
        return nullptr;
    }
    Size design(num(document, "designWidth"), num(document, "designHeight"));
    if (design.width <= 0 || design.height <= 0) design = Director::getInstance()->getWinSize();

    std::unique_ptr<WidgetPropertiesReader> reader;
    if (getVersionInteger(version) > 249) reader = std::make_unique<WidgetPropertiesReader0300>();
    else reader = std::make_unique<WidgetPropertiesReader0250>();
    const std::string directory = getFileDirectoryPath(fullPath);
    reader->setFilePath(directory);

    const int textures = dict().getArrayCount_json(document, "textures");
    for (int i = 0; i < textures; ++i) {
        const char* sheet = dict().getStringValueFromArray_json(document, "textures", i);
        if (sheet) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(directory + sheet);
    }

    Widget* root = reader->widgetFromJsonDictionary(dict().getSubDictionary_json(document, "widgetTree"));
    if (!root) return nullptr;
    if (root->getSize() == Size::ZERO) root->setSize(design);
    LayoutAnimationManager::getInstance()->initWithDictionary(file.c_str(),
                                                              dict().getSubDictionary_json(document, "animation"), root);
    return root;
}

} // namespace engine::ui
