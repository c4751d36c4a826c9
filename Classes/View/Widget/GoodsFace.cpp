/*
 * Shows an icon and keeps the data that belongs to it until a tap asks for it. refresh and
 * refreshSpin store texts, count, id and kind and load the picture; onButtonClick packs the stored
 * values into a Description for the descriptionOpener hook. The listener sits on the icon, so
 * setTouch switches the icon and not the whole face.
 */
#include "View/Widget/GoodsFace.h"

#include <algorithm>
#include <utility>

#include "Service/GoodsUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"

Hook<void(const GoodsFace::Description&)> GoodsFace::descriptionOpener("GoodsFace::descriptionOpener");

bool GoodsFace::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_icon"));
    if (!m_icon) {
        engine::log("GoodsFace: layout %s lacks img_icon", kLayoutFile);
        return false;
    }
    setAnchorPoint(engine::Point(0, 0));
    m_icon->setTouchEnabled(true);
    m_icon->addTouchEventListener(this, &GoodsFace::onButtonClick);
    m_kind = kKindGoods;
    return true;
}

void GoodsFace::refresh(const std::string& name, const std::string& description, const std::string& extra,
                        int ownCount, int goodsId, bool isThing) {
    m_name = name;
    m_description = description;
    m_extra = extra;
    m_ownCount = ownCount;
    m_goodsId = goodsId;
    if (isThing) {
        m_kind = kKindThing;
        GoodsUtil::loadThingIcon(m_icon, goodsId);
        return;
    }
    m_kind = kKindGoods;
    // An id below 1 keeps the icon already shown, though the texts and the id are stored.
    if (goodsId >= 1) GoodsUtil::loadGoodsIcon(m_icon, goodsId);
}

void GoodsFace::refreshSpin(const std::string& name, const std::string& description, const std::string& extra,
                            int amount) {
    m_name = name;
    m_description = description;
    m_extra = extra;
    // Shares the field with kKindGoods (0) and kKindThing (-1), so only an amount of neither value
    // marks a spin prize apart.
    m_kind = amount;
    m_goodsId = 0;
    m_ownCount = 0;
    GoodsUtil::loadLuckySpinIcon(m_icon, amount);
}

void GoodsFace::setTouch(bool enabled) { m_icon->setTouchEnabled(enabled); }

void GoodsFace::setFaceSize(const engine::Size& size) {
    m_faceSize = size;
    const engine::Size& own = getSize();
    // The smaller ratio keeps the face inside both sides: 100 by 50 into 80 by 80 gives min(0.8,
    // 1.6) = 0.8. With a zero side there is no ratio, so the scale stays.
    if (own.width > 0 && own.height > 0) setScale(std::min(size.width / own.width, size.height / own.height));
}

void GoodsFace::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    (void)sender;
    if (type != engine::ui::TouchEventType::ENDED || !descriptionOpener.isInstalled()) return;
    Description shown;
    shown.name = m_name;
    shown.description = m_description;
    shown.extra = m_extra;
    shown.ownCount = m_ownCount;
    shown.goodsId = m_goodsId;
    shown.kind = m_kind;
    const engine::Size& own = getSize();
    // Centre of the face in world space. The Description is a local, so a handler must copy what
    // it needs after this call.
    shown.origin = convertToWorldSpace(engine::Point(own.width / 2, own.height / 2));
    descriptionOpener(shown);
}
