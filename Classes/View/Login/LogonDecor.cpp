#include "View/Login/LogonDecor.h"

#include "Service/SupportUtil.h"
#include "base/Log.h"
#include "label/Label.h"
#include "sprites/Sprite.h"

namespace {

constexpr const char* kBackground = "Images/logon_back.jpg";
constexpr const char* kTitle = "Images/logon_title.png";
constexpr int kVersionFontStyle = 3;

void addPicture(engine::Node* layer, const char* file, int zOrder, const engine::Point& position) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        engine::log("logon: picture %s is missing", file);
        return;
    }
    sprite->setPosition(position);
    layer->addChild(sprite, zOrder);
}

} // namespace

namespace LogonDecor {

void addPictures(engine::Node* gameLayer) {
    if (!gameLayer) return;
    const engine::Size& size = gameLayer->getContentSize();
    addPicture(gameLayer, kBackground, -1, engine::Point(size.width / 2, size.height / 2));
    addPicture(gameLayer, kTitle, 0, engine::Point(360, 1084));
}

engine::Label* createVersionLabel() {
    engine::Label* label = engine::Label::create(SupportUtil::getVersionName(), "", 20);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(10, 1250));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setFontStyle(kVersionFontStyle);
    return label;
}

} // namespace LogonDecor
