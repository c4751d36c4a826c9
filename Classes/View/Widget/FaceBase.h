#pragma once
// A small square picture (avatar, portrait, flag, trick, task goal) fitted to a size the
// caller chooses. The face frees its picture's texture from the cache when it loads another
// and when it leaves the scene, so long lists do not keep every portrait in memory.

#include <string>

#include "ui/Layout.h"

namespace engine {
class Sprite;
}

class FaceBase : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(FaceBase)
    // No face, border or back picture; size zero.
    bool init() override;
    // The pictures given (empty: none); the size is the face picture's.
    bool initWithFiles(const std::string& face, const std::string& border, const std::string& back);

    // Nothing changes when no file exists at the path.
    virtual void setFace(const std::string& path);
    // Each picture is stretched to fill the size exactly.
    virtual void setFaceSize(const engine::Size& size);
    virtual void setBorder(const std::string& path);
    virtual void setFaceGray(bool gray);
    void onExit() override;

    engine::Sprite* getFaceSprite() const { return m_face; }
    engine::Sprite* getBorderSprite() const { return m_border; }
    engine::Sprite* getBackSprite() const { return m_back; }
    const engine::Size& getFaceSize() const { return m_faceSize; }
    bool isFaceGray() const { return m_gray; }
    // The cache key of the picture the face holds; empty for none.
    const std::string& getFaceTextureKey() const { return m_faceTexture; }

protected:
    // Loads the picture without releasing the previous one; false when the file is missing.
    bool loadFace(const std::string& path);
    // Drops the held picture from the texture cache.
    void releaseFaceTexture();
    static void fitSprite(engine::Sprite* sprite, const engine::Size& size);

    engine::Sprite* m_face = nullptr;
    engine::Sprite* m_back = nullptr;
    engine::Sprite* m_border = nullptr;
    std::string m_faceTexture;
    engine::Size m_faceSize;
    bool m_gray = false;
};

// A task's goal or reward icon. Goods icons (icon type 2) are shared with other widgets, so
// this face never frees them.
class TaskFace : public FaceBase {
public:
    ENGINE_CREATE_FUNC(TaskFace)
    bool init() override;
    void refresh(int iconType, int iconId);
    void setFace(const std::string& path) override;
    // The face keeps its proportions; border and back still fill the size.
    void setFaceSize(const engine::Size& size) override;
    void onExit() override;

    int getIconType() const { return m_iconType; }
    int getIconId() const { return m_iconId; }

    static constexpr int kGoodsIconType = 2;

private:
    int m_iconType = 0;
    int m_iconId = 0;
};

// A union flag's icon, tinted with the icon colour.
class FlagFace : public FaceBase {
public:
    ENGINE_CREATE_FUNC(FlagFace)
    bool init() override;
    void refresh(int icon);
    void refreshColor(int colour);
    // The two lowest decimal pairs of the id are the icon and its colour.
    void refreshByFlagId(int flagId);
    int getIcon() const { return m_icon; }
    int getColour() const { return m_colour; }

private:
    int m_icon = 0;
    int m_colour = 0;
};

class UserFace : public FaceBase {
public:
    ENGINE_CREATE_FUNC(UserFace)
    bool init() override;
    void refresh(int avatarId);
    int getAvatarId() const { return m_avatarId; }

private:
    int m_avatarId = 0;
};

class TrickFace : public FaceBase {
public:
    ENGINE_CREATE_FUNC(TrickFace)
    bool init() override;
    void refresh(int trickId);
    int getTrickId() const { return m_trickId; }

private:
    int m_trickId = 0;
};
