/*
 * Shows a picture between an optional back and border, scaled to a chosen size, and tracks the
 * texture cache key of the picture it holds. The subclasses turn an id into an image path and pass
 * it to setFace, which drops the old key and loads the new file. Size and grayness are kept in
 * fields, since they must be applied again after each load. TaskFace replaces the steps that
 * release textures, so that shared goods icons stay cached.
 */
#include "View/Widget/FaceBase.h"

#include <algorithm>

#include "Util/GraphicsUtil.h"
#include "Util/ResourceUtil.h"
#include "Service/TaskUtil.h"
#include "Util/UnionUtil.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "textures/TextureCache.h"

namespace {

constexpr int kBackDepth = 0;
constexpr int kFaceDepth = 1;
constexpr int kBorderDepth = 2;

// A sprite of the file at (0, 0), anchored at its corner; null for an empty path.
engine::Sprite* cornerSprite(const std::string& path) {
    // An empty path creates the sprite without a file, which gives init() a face that loadFace can
    // fill later.
    engine::Sprite* sprite = path.empty() ? engine::Sprite::create() : engine::Sprite::create(path);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(engine::Point(0, 0));
    return sprite;
}

} // namespace

bool FaceBase::init() { return initWithFiles("", "", ""); }

bool FaceBase::initWithFiles(const std::string& face, const std::string& border, const std::string& back) {
    if (!Layout::init()) return false;
    m_face = cornerSprite(face);
    // The face is required, as other methods use it unchecked; a border or back that can't be
    // created is simply left out.
    if (!m_face) return false;
    addChild(m_face, kFaceDepth);
    if (!face.empty()) {
        m_faceTexture = face;
        m_faceSize = m_face->getContentSize();
    }
    if (!border.empty() && (m_border = cornerSprite(border))) addChild(m_border, kBorderDepth);
    if (!back.empty() && (m_back = cornerSprite(back))) addChild(m_back, kBackDepth);
    m_gray = false;
    // Virtual, so a TaskFace already applies its own fitting here.
    setFaceSize(m_faceSize);
    return true;
}

bool FaceBase::loadFace(const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return false;
    if (!m_face->setTexture(path)) return false;
    m_face->setAnchorPoint(engine::Point(0, 0));
    m_face->setPosition(engine::Point(0, 0));
    m_faceTexture = path;
    // The scale depends on the picture's own dimensions, so a new picture has to be fitted again.
    setFaceSize(m_faceSize);
    setFaceGray(m_gray);
    return true;
}

void FaceBase::releaseFaceTexture() {
    if (m_faceTexture.empty()) return;
    engine::TextureCache::getInstance()->removeTextureForKey(m_faceTexture);
    // With the key cleared, a second release, such as on exit, does nothing.
    m_faceTexture.clear();
}

void FaceBase::setFace(const std::string& path) {
    // Checked before the release, so a missing file leaves the current picture and its key
    // untouched.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    releaseFaceTexture();
    loadFace(path);
}

// Width and height scale separately: a 128 by 64 picture fitted to 64 by 64 gets 0.5 and 1. A zero
// dimension is skipped to avoid dividing by it.
void FaceBase::fitSprite(engine::Sprite* sprite, const engine::Size& size) {
    if (!sprite) return;
    const engine::Size& picture = sprite->getContentSize();
    if (picture.width > 0) sprite->setScaleX(size.width / picture.width);
    if (picture.height > 0) sprite->setScaleY(size.height / picture.height);
}

void FaceBase::setFaceSize(const engine::Size& size) {
    m_faceSize = size;
    setSize(size);
    fitSprite(m_border, size);
    fitSprite(m_back, size);
    fitSprite(m_face, size);
}

void FaceBase::setBorder(const std::string& path) {
    if (!m_border) {
        m_border = cornerSprite("");
        if (!m_border) return;
        addChild(m_border, kBorderDepth);
    }
    m_border->setTexture(path);
    // Must follow the texture change, since the scale is computed from the new border's
    // dimensions.
    setFaceSize(m_faceSize);
    m_border->setAnchorPoint(engine::Point(0, 0));
    m_border->setPosition(engine::Point(0, 0));
}

void FaceBase::setFaceGray(bool gray) {
    m_gray = gray;
    if (gray) GraphicsUtil::grayScale(m_face);
    else GraphicsUtil::setDefaultShader(m_face);
}

void FaceBase::onExit() {
    Layout::onExit();
    releaseFaceTexture();
}

// ---- TaskFace ----

bool TaskFace::init() {
    if (!FaceBase::init()) return false;
    m_iconType = 0;
    m_iconId = 0;
    return true;
}

void TaskFace::refresh(int iconType, int iconId) {
    // m_iconType still describes the previous icon here, so this must precede the assignment.
    // Going from type 1 to 2 releases the old texture; going from 2 to 1 keeps it.
    if (m_iconType != kGoodsIconType) releaseFaceTexture();
    m_iconType = iconType;
    m_iconId = iconId;
    setFace(TaskUtil::getTaskSmallIcon(iconType, iconId));
}

// Doesn't release anything, because refresh has already decided that for the old icon.
void TaskFace::setFace(const std::string& path) { loadFace(path); }

void TaskFace::setFaceSize(const engine::Size& size) {
    m_faceSize = size;
    setSize(size);
    fitSprite(m_border, size);
    fitSprite(m_back, size);
    const engine::Size& picture = m_face->getContentSize();
    // The smaller ratio keeps the whole picture inside: 100 by 50 in a size of 80 by 80 scales by
    // 0.8 to 80 by 40.
    if (picture.width > 0 && picture.height > 0)
        m_face->setScale(std::min(size.width / picture.width, size.height / picture.height));
}

void TaskFace::onExit() {
    // Calls Layout directly, because FaceBase::onExit would release goods icons as well.
    Layout::onExit();
    if (m_iconType != kGoodsIconType) releaseFaceTexture();
}

// ---- FlagFace, UserFace, TrickFace ----

bool FlagFace::init() { return FaceBase::init(); }

void FlagFace::refresh(int icon) {
    m_icon = icon;
    // A negative icon only hides the sprite; the last picture and its key are kept.
    m_face->setVisible(icon >= 0);
    if (icon >= 0) setFace(UnionUtil::getUnionFlagIcon(icon));
}

void FlagFace::refreshColor(int colour) {
    m_colour = colour;
    m_face->setColor(UnionUtil::getUnionFlagColor(colour));
}

void FlagFace::refreshByFlagId(int flagId) {
    const UnionFlagParts parts = UnionUtil::decodeFlagIdForDrawing(flagId);
    refresh(parts.icon);
    refreshColor(parts.iconColor);
}

bool UserFace::init() { return FaceBase::init(); }

void UserFace::refresh(int avatarId) {
    m_avatarId = avatarId;
    setFace(ResourceUtil::getAvatarIcon(avatarId));
}

bool TrickFace::init() { return FaceBase::init(); }

// Id 7 gives a file name ending in "icon_7.jpg". If that file is missing, the old picture stays
// although m_trickId has changed.
void TrickFace::refresh(int trickId) {
    m_trickId = trickId;
    setFace("TarnholtUI/buffer_ui/trick_ui_trick_icon_" + std::to_string(trickId) + ".jpg");
}
