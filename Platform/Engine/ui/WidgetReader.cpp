/*
 * Turns a JSON layout into a tree of widgets. GUIReader loads and parses the file, picks a reader
 * by version, adds the sprite sheets and hands "widgetTree" to the reader, which recurses: look up
 * the class name in a table, create the widget, run its setter, then build and attach the
 * children. A kind's setter applies the general properties first, then its own, then colour. The
 * setters share two pieces of reader state, the option index of the element being set and a
 * scratch string for resource paths, so one reader must not be used from two threads at once.
 */
#include "ui/WidgetReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

using K = OptionKey;

namespace {

DictionaryHelper& dict() { return *DictionaryHelper::getInstance(); }

// A missing number reads as 0 unless the caller gives another default; widgetFromJsonFile relies
// on this to notice an absent design size.
float num(const rapidjson::Value& options, const char* key, float def = 0) {
    return dict().getFloatValue_json(options, key, def);
}

// Gives the create functions one common signature, so that the kind table can hold them as plain
// function pointers.
template <class T> Widget* make() { return T::create(); }

} // namespace

// The widget kinds by class name, for both generations.
struct WidgetPropertiesReader::Kind {
    const char* classname;
    // Length without the terminator, compared before the bytes so that memcmp stays inside both
    // strings.
    std::size_t length;
    Widget* (*create)();
    // A pointer to a virtual member: calling it through ->* dispatches to the override of the
    // actual reader, so a derived reader that replaces a setter is used without touching the
    // table.
    void (WidgetPropertiesReader::*setter)(Widget*, const rapidjson::Value&);
    // Only the newer generation knows it.
    bool newer;
};

namespace {

using Reader = WidgetPropertiesReader;

// The name must be a string literal, because sizeof counts the array: "Button" occupies 7 bytes
// with its terminator, which gives length 6.
#define ENGINE_KIND(name, type, setter, newer) {name, sizeof(name) - 1, &make<type>, &Reader::setter, newer}
// Several names may share a widget and setter, as "TextButton" does with "Button". A name should
// appear once, since the search stops at the first match. A last column of true hides the row from
// readers whose knowsNewerKinds() is false.
const Reader::Kind kKinds[] = {
    ENGINE_KIND("Button", Button, setPropsForButtonFromJsonDictionary, false),
    ENGINE_KIND("TextButton", Button, setPropsForButtonFromJsonDictionary, false),
    ENGINE_KIND("CheckBox", CheckBox, setPropsForCheckBoxFromJsonDictionary, false),
    ENGINE_KIND("Label", Text, setPropsForLabelFromJsonDictionary, false),
    ENGINE_KIND("TextArea", Text, setPropsForLabelFromJsonDictionary, false),
    ENGINE_KIND("LabelAtlas", TextAtlas, setPropsForLabelAtlasFromJsonDictionary, false),
    ENGINE_KIND("LabelBMFont", TextBMFont, setPropsForLabelBMFontFromJsonDictionary, false),
    ENGINE_KIND("LoadingBar", LoadingBar, setPropsForLoadingBarFromJsonDictionary, false),
    ENGINE_KIND("Slider", Slider, setPropsForSliderFromJsonDictionary, false),
    ENGINE_KIND("TextField", TextField, setPropsForTextFieldFromJsonDictionary, false),
    ENGINE_KIND("ImageView", ImageView, setPropsForImageViewFromJsonDictionary, false),
    ENGINE_KIND("Panel", Layout, setPropsForLayoutFromJsonDictionary, false),
    ENGINE_KIND("ScrollView", ScrollView, setPropsForScrollViewFromJsonDictionary, false),
    ENGINE_KIND("DragPanel", ScrollView, setPropsForScrollViewFromJsonDictionary, false),
    ENGINE_KIND("ListView", ListView, setPropsForListViewFromJsonDictionary, true),
    ENGINE_KIND("PageView", PageView, setPropsForPageViewFromJsonDictionary, true),
};
#undef ENGINE_KIND

} // namespace

WidgetPropertiesReader::~WidgetPropertiesReader() = default;

// ---- building ----

const WidgetPropertiesReader::Kind* WidgetPropertiesReader::kindOf(std::string_view classname) const {
    // The match is exact and case-sensitive. A newer kind asked of an older reader gives null just
    // as an unknown name does, so callers handle both cases in one way.
    for (const Kind& kind : kKinds) {
        if (kind.length == classname.size() && std::memcmp(kind.classname, classname.data(), kind.length) == 0)
            return kind.newer && !knowsNewerKinds() ? nullptr : &kind;
    }
    return nullptr;
}

Widget* WidgetPropertiesReader::createWidgetOfKind(const Kind* kind) { return kind ? kind->create() : nullptr; }

// Publishes the index of these options while the setter runs. The general and colour setters
// called from it receive the same options object and so find the index through optionsOf instead
// of building it again.
void WidgetPropertiesReader::setPropsForKind(Widget* widget, const Kind* kind, const rapidjson::Value& options) {
    if (!widget || !kind) return;
    // A set pointer means an outer setter is still running and holds a reference to m_optionIndex.
    // Indexing here would change the values under it, so the inner setters fall back to their own
    // scratch index.
    if (m_indexedOptions) {
        // Reached from inside another kind's setter: that one's index stays.
        (this->*kind->setter)(widget, options);
        return;
    }
    // One index object is refilled for one widget after another; what it held for the previous
    // element is no longer needed, because that element's setter has returned.
    m_optionIndex.index(options);
    m_indexedOptions = &options;
    (this->*kind->setter)(widget, options);
    // Cleared before the children are built, so that each child takes the indexing path above. It
    // also keeps a later options object that happens to lie at the same address from matching an
    // outdated index.
    m_indexedOptions = nullptr;
}

const OptionIndex& WidgetPropertiesReader::optionsOf(const rapidjson::Value& options, OptionIndex& scratch) const {
    // Compares identity, not content: a setter that passes on a copy of the options gets a fresh
    // index. The result may refer to scratch, so the caller's scratch must live as long as the
    // reference is used.
    if (&options == m_indexedOptions) return m_optionIndex;
    scratch.index(options);
    return scratch;
}

// Sets up a widget that already exists instead of creating one. The class name picks the setter
// and the widget is not checked against it; if they differ, the setter's cast gives null and just
// the general and colour properties are applied.
bool WidgetPropertiesReader::setPropsForClass(Widget* widget, std::string_view classname,
                                              const rapidjson::Value& options) {
    const Kind* kind = kindOf(classname);
    if (!widget || !kind) return false;
    setPropsForKind(widget, kind, options);
    return true;
}

// The returned pointers lead into the JSON document, which must outlive the Element.
WidgetPropertiesReader::Element WidgetPropertiesReader::readElement(const rapidjson::Value& data) {
    Element element;
    // Leaves all three pointers null, so widgetFromJsonDictionary reports a missing class name and
    // skips the entry.
    if (!data.IsObject()) return element;
    // Kept apart from element.classname, which stays null when the first "classname" is not a
    // string. Without the flag a second "classname" would then be taken.
    bool classSeen = false;
    for (auto member = data.MemberBegin(); member != data.MemberEnd(); ++member) {
        const rapidjson::Value& name = member->name;
        const std::size_t length = name.GetStringLength();
        const char* key = name.GetString();
        if (!classSeen && length == 9 && std::memcmp(key, "classname", 9) == 0) {
            classSeen = true;
            if (member->value.IsString()) element.classname = member->value.GetString();
        } else if (!element.options && length == 7 && std::memcmp(key, "options", 7) == 0) {
            element.options = &member->value;
        } else if (!element.children && length == 8 && std::memcmp(key, "children", 8) == 0) {
            element.children = &member->value;
        }
    }
    return element;
}

// Lets an element without "options" go through its setter like any other, so the widget still
// receives the setters' defaults.
const rapidjson::Value& WidgetPropertiesReader::Element::optionsOrNull() const {
    return options ? *options : DictionaryHelper::nullValue();
}

// Runs after both widgets have had their properties set, and the child already has its own
// subtree.
void WidgetPropertiesReader::attachChild(Widget* parent, Widget* child) {
    if (auto* pages = kindCast<PageView>(parent)) {
        // A child that is not a Layout cannot become a page; it goes on to the checks below
        // instead of being dropped.
        if (auto* page = kindCast<Layout>(child)) {
            pages->addPage(page);
            return;
        }
    }
    if (auto* list = kindCast<ListView>(parent)) {
        list->pushBackCustomItem(child);
        return;
    }
    parent->addChild(child);
}

void WidgetPropertiesReader::buildChildren(Widget* parent, const Element& element) {
    // An absent "children" or one that is not an array means no children and is not reported.
    if (!element.children || !element.children->IsArray()) return;
    // The array size is an upper limit, since entries that cannot be built are left out.
    parent->reserveChildren(element.children->Size());
    for (const rapidjson::Value& data : element.children->GetArray())
        if (Widget* child = widgetFromJsonDictionary(data)) attachChild(parent, child);
}

void WidgetPropertiesReader::buildChildren(Widget* parent, const rapidjson::Value& data) {
    buildChildren(parent, readElement(data));
}

// Recurses through buildChildren, so the call depth follows the nesting of the layout.
Widget* WidgetPropertiesReader::widgetFromJsonDictionary(const rapidjson::Value& data) {
    const Element element = readElement(data);
    if (!element.classname) {
        engine::log("layout: a widget without \"classname\" is skipped");
        return nullptr;
    }
    // Looked up once and used both for creating the widget and for choosing the setter. A null
    // kind passes through createWidgetOfKind as a null widget and ends in the log below.
    const Kind* kind = kindOf(element.classname);
    Widget* widget = createWidgetOfKind(kind);
    if (!widget) {
        engine::log("layout: unknown class \"%s\" is skipped", element.classname);
        return nullptr;
    }
    // Properties come before children: the parent's size, gravity and margins are in place when
    // children are attached, and the shared option index is free again for the children's own
    // setters.
    setPropsForKind(widget, kind, element.optionsOrNull());
    buildChildren(widget, element);
    return widget;
}

// Writes path and type only on success; after false they keep their old values, so callers must
// test the result before using them.
bool WidgetPropertiesReader::resolveResource(const rapidjson::Value& data, std::string& path,
                                             TextureResType& type) const {
    if (!data.IsObject()) return false;
    // Both keys in one pass; the first member of a name counts.
    const rapidjson::Value* pathValue = nullptr;
    // Keys may come in either order, so both values are collected before either is judged.
    const rapidjson::Value* typeValue = nullptr;
    for (auto member = data.MemberBegin(); member != data.MemberEnd(); ++member) {
        const std::size_t length = member->name.GetStringLength();
        const char* key = member->name.GetString();
        if (!pathValue && length == 4 && std::memcmp(key, "path", 4) == 0) pathValue = &member->value;
        else if (!typeValue && length == 12 && std::memcmp(key, "resourceType", 12) == 0) typeValue = &member->value;
    }
    const char* name = pathValue ? DictionaryHelper::stringOf(*pathValue, "") : "";
    if (!name || !*name) return false;
    // An absent "resourceType" counts as -1 and is refused, so a path alone is not enough.
    switch (typeValue ? DictionaryHelper::intOf(*typeValue, -1) : -1) {
    case 0:
        // Plain concatenation, so the directory must end in "/": "ui/main/" and "ok.png" give
        // "ui/main/ok.png". Using assign and append reuses the string's storage from earlier
        // calls.
        path.assign(m_strFilePath).append(name);
        type = TextureResType::LOCAL;
        return true;
    case 1:
        // A frame name is kept as written, without the directory, since it names an entry of a
        // sprite sheet rather than a file.
        path.assign(name);
        type = TextureResType::PLIST;
        return true;
    default:
        return false;
    }
}

// ---- general and colour properties ----

void WidgetPropertiesReader::applyTextStyle(Widget* widget, const OptionIndex& o) {
    // Called for every widget by the general setter; anything but a Text is left alone.
    if (auto* label = as<Text>(widget)) {
        label->setFontStyle(o.integer(K::fontStyle, 0));
        label->setHtmlEnabled(o.flag(K::htmlEnable, false));
    }
}

// Most values are written even when their key is absent, so using this on an existing widget
// resets them: tag -1, visible, enabled, not touchable, scale 1, rotation 0. Name, size and
// ignoreSize are left as they are without a key.
void WidgetPropertiesReader::setPropsForWidgetFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    if (o.has(K::name)) widget->setName(o.text(K::name));
    widget->setTag(o.integer(K::tag, -1));
    // One of the two keys is enough to replace the whole size; the other side then takes the
    // index's default and not the widget's current value.
    if (o.has(K::width) || o.has(K::height))
        widget->setSize(Size(o.number(K::width), o.number(K::height)));
    if (o.has(K::ignoreSize)) widget->ignoreContentAdaptWithSize(o.flag(K::ignoreSize));
    // The present anchor is the default for each axis, so a widget keeps the anchor it was created
    // with. With (0.5, 0.5) and just anchorPointX 0 the result is (0, 0.5).
    const Point anchor = widget->getAnchorPoint();
    widget->setAnchorPoint(Point(o.number(K::anchorPointX, anchor.x), o.number(K::anchorPointY, anchor.y)));
    widget->setPosition(Point(o.number(K::x), o.number(K::y)));
    widget->setVisible(o.flag(K::visible, true));
    widget->setEnabled(o.flag(K::enabled, true));
    widget->setTouchEnabled(o.flag(K::touchAble, false));
    widget->setLocalZOrder(o.integer(K::ZOrder, 0));
    widget->setScaleX(o.number(K::scaleX, 1));
    widget->setScaleY(o.number(K::scaleY, 1));
    widget->setRotation(o.number(K::rotation, 0));
    applyTextStyle(widget, o);
}

// Writes opacity, colour and both flips unconditionally, also when their keys are absent. The kind
// setters call it after their textures have been loaded.
void WidgetPropertiesReader::setColorPropsForWidgetFromJsonDictionary(Widget* widget,
                                                                       const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    widget->setOpacity(o.byte(K::opacity));
    widget->setColor(Color3B(o.byte(K::colorR), o.byte(K::colorG), o.byte(K::colorB)));
    widget->setFlipX(o.flag(K::flipX));
    widget->setFlipY(o.flag(K::flipY));
}

// ---- kinds ----

void WidgetPropertiesReader::setPropsForButtonFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = as<Button>(widget)) {
        const bool scale9 = o.flag(K::scale9Enable);
        button->setScale9Enabled(scale9);
        // An alias of the shared member: the next resolveResource overwrites it, so each path has
        // to be handed to its loader before another one is resolved.
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(o.object(K::normalData), path, type))
            button->loadTextureNormal(path, type);
        if (resolveResource(o.object(K::pressedData), path, type))
            button->loadTexturePressed(path, type);
        if (resolveResource(o.object(K::disabledData), path, type))
            button->loadTextureDisabled(path, type);
        if (scale9) {
            button->setCapInsets(o.capInsets());
            // Replaces the size the general setter took from width and height, and needs both
            // keys. With width 80, scale9Width 200 and scale9Height 60 the button ends up 200
            // wide.
            if (o.has(K::scale9Width) && o.has(K::scale9Height))
                button->setSize(Size(o.number(K::scale9Width), o.number(K::scale9Height)));
        }
        if (o.has(K::text)) button->setTitleText(o.text(K::text));
        button->setTitleColor(Color3B(o.byte(K::textColorR), o.byte(K::textColorG), o.byte(K::textColorB)));
        if (o.has(K::fontSize)) button->setTitleFontSize(o.number(K::fontSize));
        if (o.has(K::fontName)) button->setTitleFontName(o.text(K::fontName));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForCheckBoxFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = as<CheckBox>(widget)) {
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        // Resolves one resource and passes it to the given loader at once; if it does not resolve,
        // the loader is not called and the box keeps what it had for that part.
        auto load = [&](K key, void (CheckBox::*loader)(const std::string&, TextureResType)) {
            if (resolveResource(o.object(key), path, type)) (box->*loader)(path, type);
        };
        load(K::backGroundBoxData, &CheckBox::loadTextureBackGround);
        load(K::backGroundBoxSelectedData, &CheckBox::loadTextureBackGroundSelected);
        load(K::frontCrossData, &CheckBox::loadTextureFrontCross);
        load(K::backGroundBoxDisabledData, &CheckBox::loadTextureBackGroundDisabled);
        load(K::frontCrossDisabledData, &CheckBox::loadTextureFrontCrossDisabled);
        // Set after the textures, so the cross and box images are already loaded when the state is
        // applied.
        box->setSelectedState(o.flag(K::selectedState));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForImageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* image = as<ImageView>(widget)) {
        const bool scale9 = o.flag(K::scale9Enable);
        image->setScale9Enabled(scale9);
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        // An unresolved file leaves the image without a loadTexture call; the cap insets and size
        // below are still applied.
        if (resolveResource(o.object(K::fileNameData), path, type))
            image->loadTexture(path, type);
        if (scale9) {
            image->setCapInsets(o.capInsets());
            if (o.has(K::scale9Width) && o.has(K::scale9Height))
                image->setSize(Size(o.number(K::scale9Width), o.number(K::scale9Height)));
        }
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLabelFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    // Kept outside the block because the font size and the closing endUpdate come after the colour
    // setter.
    auto* label = as<Text>(widget);
    if (label) {
        // Opens an update bracket that the endUpdate at the end must close; an early return added
        // in between would leave it open.
        label->beginUpdate();
        label->setTouchScaleChangeEnabled(o.flag(K::touchScaleEnable));
        label->setText(o.text(K::text));
        if (o.has(K::fontName)) label->setFontName(o.text(K::fontName));
        // The area needs both sides; a single key is ignored, unlike width and height in the
        // general setter.
        if (o.has(K::areaWidth) && o.has(K::areaHeight))
            label->setTextAreaSize(Size(o.number(K::areaWidth), o.number(K::areaHeight)));
        if (o.has(K::hAlignment)) label->setTextHorizontalAlignment(o.integer(K::hAlignment));
        if (o.has(K::vAlignment)) label->setTextVerticalAlignment(o.integer(K::vAlignment));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
    if (label && o.has(K::fontSize)) label->setFontSize(o.number(K::fontSize));
    if (label) label->endUpdate();
}

void WidgetPropertiesReader::setPropsForLabelAtlasFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* atlas = as<TextAtlas>(widget)) {
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        // The character map has to be a file. A frame name resolves too, but is refused by the
        // second test, which reads type only after the first has set it.
        const bool file = resolveResource(o.object(K::charMapFileData), path, type) &&
                          type == TextureResType::LOCAL;
        const std::string start = o.text(K::startCharMap);
        // Called even without a usable file, then with an empty path, because text, item size and
        // start character go in through the same call.
        atlas->setProperty(o.text(K::stringValue), file ? path : std::string(), o.integer(K::itemWidth),
                           o.integer(K::itemHeight), start);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLabelBMFontFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* font = as<TextBMFont>(widget)) {
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        // As for the atlas, a frame name is not accepted; the text is set either way.
        if (resolveResource(o.object(K::fileNameData), path, type) &&
            type == TextureResType::LOCAL)
            font->setFntFile(path);
        font->setText(o.text(K::text));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForLoadingBarFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* bar = as<LoadingBar>(widget)) {
        const bool scale9 = o.flag(K::scale9Enable);
        bar->setScale9Enabled(scale9);
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        if (resolveResource(o.object(K::textureData), path, type))
            bar->loadTexture(path, type);
        if (scale9) bar->setCapInsets(o.capInsets());
        // 1 means right; any other number falls back to left.
        bar->setDirection(o.integer(K::direction) == 1 ? LoadingBarType::RIGHT : LoadingBarType::LEFT);
        // A bar without "percent" starts full, whereas a slider without it starts at 0.
        bar->setPercent(o.integer(K::percent, 100));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForSliderFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* slider = as<Slider>(widget)) {
        std::string& path = m_resourcePath;
        TextureResType type = TextureResType::LOCAL;
        // Same pattern as in the check box: a part whose resource does not resolve keeps its
        // present texture.
        auto load = [&](K key, void (Slider::*loader)(const std::string&, TextureResType)) {
            if (resolveResource(o.object(key), path, type)) (slider->*loader)(path, type);
        };
        load(K::barFileNameData, &Slider::loadBarTexture);
        load(K::ballNormalData, &Slider::loadSlidBallTextureNormal);
        load(K::ballPressedData, &Slider::loadSlidBallTexturePressed);
        load(K::ballDisabledData, &Slider::loadSlidBallTextureDisabled);
        load(K::progressBarData, &Slider::loadProgressBarTexture);
        slider->setPercent(o.integer(K::percent, 0));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForTextFieldFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* field = as<TextField>(widget)) {
        if (o.has(K::placeHolder)) field->setPlaceHolder(o.text(K::placeHolder));
        field->setText(o.text(K::text));
        if (o.has(K::fontSize)) field->setFontSize(o.number(K::fontSize));
        if (o.has(K::fontName)) field->setFontName(o.text(K::fontName));
        if (o.has(K::touchSizeWidth) && o.has(K::touchSizeHeight))
            field->setTouchSize(Size(o.number(K::touchSizeWidth), o.number(K::touchSizeHeight)));
        const bool maxLength = o.flag(K::maxLengthEnable);
        field->setMaxLengthEnabled(maxLength);
        // The limit is read just when it is switched on, so "maxLength" without "maxLengthEnable"
        // has no effect.
        if (maxLength) field->setMaxLength(o.integer(K::maxLength));
        const bool password = o.flag(K::passwordEnable);
        field->setPasswordEnabled(password);
        if (password && o.has(K::passwordStyleText)) field->setPasswordStyleText(o.text(K::passwordStyleText));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// Shared by panels, scroll views, list views and page views, which all convert to Layout. It
// expects the general setter to have run and leaves colour and opacity of the widget itself to the
// colour setter.
void WidgetPropertiesReader::applyPanelProperties(Layout* panel, const OptionIndex& o) {
    const bool scale9 = o.flag(K::backGroundScale9Enable);
    panel->setBackGroundImageScale9Enabled(scale9);
    std::string& path = m_resourcePath;
    TextureResType type = TextureResType::LOCAL;
    if (resolveResource(o.object(K::backGroundImageData), path, type))
        panel->setBackGroundImage(path, type);
    if (scale9) panel->setBackGroundImageCapInsets(o.capInsets());
    // The number comes from the file and is checked before the cast, so the enum never holds a
    // value outside 0 to 2: 1 is cast as it stands, 3 becomes NONE.
    const int colorType = o.integer(K::colorType, 0);
    panel->setBackGroundColorType(colorType >= 0 && colorType <= 2 ? static_cast<LayoutBackGroundColorType>(colorType)
                                                                   : LayoutBackGroundColorType::NONE);
    const Color3B color(o.byte(K::bgColorR), o.byte(K::bgColorG), o.byte(K::bgColorB));
    panel->setBackGroundColor(color);
    // The two-colour overload gets the same colour twice, so both forms of the background hold the
    // one bgColor.
    panel->setBackGroundColor(color, color);
    panel->setBackGroundColorOpacity(o.byte(K::bgColorOpacity));
    panel->setClippingEnabled(o.flag(K::clipAble));
}

void WidgetPropertiesReader::applyScrollProperties(ScrollView* view, const OptionIndex& o) {
    // The inner size defaults to the view's own size, so this must follow the general setter. A
    // 200 x 300 view with just innerHeight 900 gets an inner container of 200 x 900.
    const Size size = view->getSize();
    view->setInnerContainerSize(Size(o.number(K::innerWidth, size.width), o.number(K::innerHeight, size.height)));
    // Two fallbacks: a missing key gives 1, while a number outside 0 to 3, such as 7, gives
    // VERTICAL.
    const int direction = o.integer(K::direction, 1);
    view->setDirection(direction >= 0 && direction <= 3 ? static_cast<ScrollViewDir>(direction) : ScrollViewDir::VERTICAL);
    view->setBounceEnabled(o.flag(K::bounceEnable));
}

void WidgetPropertiesReader::setPropsForLayoutFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* panel = as<Layout>(widget)) applyPanelProperties(panel, o);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* view = as<ScrollView>(widget)) {
        applyPanelProperties(view, o);
        applyScrollProperties(view, o);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForListViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* list = as<ListView>(widget)) {
        // Background first, then scrolling, then the list's own layout values; the items arrive
        // later through attachChild.
        applyPanelProperties(list, o);
        applyScrollProperties(list, o);
        // Without a key the value 2 is cast; a number outside 0 to 5 gives CENTER_HORIZONTAL.
        const int gravity = o.integer(K::gravity, 2);
        list->setGravity(gravity >= 0 && gravity <= 5 ? static_cast<ListViewGravity>(gravity)
                                                      : ListViewGravity::CENTER_HORIZONTAL);
        list->setItemsMargin(o.number(K::itemMargin));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForPageViewFromJsonDictionary(Widget* widget, const rapidjson::Value& options) {
    OptionIndex scratch;
    const OptionIndex& o = optionsOf(options, scratch);
    setPropsForWidgetFromJsonDictionary(widget, options);
    // Pages take the panel properties but none of the scroll ones, so inner size, direction and
    // bounce in the options are not read here.
    if (auto* pages = as<PageView>(widget)) applyPanelProperties(pages, o);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// ---- files ----

int GUIReader::getVersionInteger(const char* version) {
    if (!version) return 0;
    const std::string s(version);
    if (s.size() < 7) return 0;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Cuts at no more than three dots; whatever remains becomes the last part. In "0.2.5.0.9" that
    // is "0.9", of which strtoll reads the 0.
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
        // A part without leading digits counts as 0. Clamped to the int range, four parts times
        // weights totalling 1111 stay far inside 64 bits.
        const long long part = std::clamp<long long>(std::strtoll(parts[i].c_str(), nullptr, 10), INT_MIN, INT_MAX);
        result += part * kWeights[i];
    }
    return static_cast<int>(std::clamp<int64_t>(result, INT_MIN, INT_MAX));
}

std::string GUIReader::getFileDirectoryPath(const std::string& path) {
    // "a/b/c.json" gives "a/b/". Only "/" counts as a separator.
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Widget* GUIReader::widgetFromJsonFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    const std::string content = files->getStringFromFile(fullPath);
    // Parsing below works on the C string and would stop at a leading NUL, so such content is
    // treated like an empty file.
    if (content.empty() || content[0] == '\0') {
        engine::log("layout: cannot read \"%s\"", file.c_str());
        return nullptr;
    }
    // Owns the strings and values that the version, the sheet names and the Element pointers refer
    // to, so it has to live until the tree is built.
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
    // If either side is missing or not positive, both are replaced: 960 x 0 becomes the window
    // size, not 960 by the window height.
    if (design.width <= 0 || design.height <= 0) design = Director::getInstance()->getWinSize();

    std::unique_ptr<WidgetPropertiesReader> reader;
    if (getVersionInteger(version) > 249) reader = std::make_unique<WidgetPropertiesReader0300>();
    else reader = std::make_unique<WidgetPropertiesReader0250>();
    // Taken from the resolved path and not from the name passed in, so sheets and images are
    // looked for beside the file that was actually read.
    const std::string directory = getFileDirectoryPath(fullPath);
    reader->setFilePath(directory);

    // The sheets must be in the cache before the tree is built, because resources of type 1 refer
    // to their frames by name.
    const int textures = dict().getArrayCount_json(document, "textures");
    for (int i = 0; i < textures; ++i) {
        const char* sheet = dict().getStringValueFromArray_json(document, "textures", i);
        if (sheet) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(directory + sheet);
    }

    Widget* root = reader->widgetFromJsonDictionary(dict().getSubDictionary_json(document, "widgetTree"));
    if (!root) return nullptr;
    // Applies when both sides are 0; a root of 100 x 0 keeps its size.
    if (root->getSize() == Size::ZERO) root->setSize(design);
    // Comes last because it needs the finished root. It receives the file name as the caller gave
    // it, not the full path.
    LayoutAnimationManager::getInstance()->initWithDictionary(file.c_str(),
                                                              dict().getSubDictionary_json(document, "animation"), root);
    return root;
}

} // namespace engine::ui
