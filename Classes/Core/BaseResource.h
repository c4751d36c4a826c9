#pragma once
// One loadable item of a resource set: a sprite sheet, a sound or a music file. Two items are
// the same when their kinds and identifiers are equal. Loading and unloading report to the
// resource manager, which keeps the clones of what is loaded now.

#include <functional>
#include <string>

namespace engine {
class Ref;
class Texture2D;
}

enum ResourceKind {
    ResourceKindPlistImage = 0,
    ResourceKindSound = 1,
    ResourceKindMusic = 2,
};

class BaseResource {
public:
    virtual ~BaseResource() = default;
    virtual int getResType() const = 0;
    virtual std::string getResIdentifier() const = 0;
    virtual void load() = 0;
    virtual void unload() = 0;
    // A new owned copy.
    virtual BaseResource* clone() const = 0;

    bool isSameAs(const BaseResource& other) const {
        return getResType() == other.getResType() && getResIdentifier() == other.getResIdentifier();
    }
};

// A sprite sheet: its frames go to the sprite-frame cache, its image to the texture cache.
class PlistImageRes : public BaseResource {
public:
    PlistImageRes(std::string plistFile, std::string imageFile)
        : m_plistFile(std::move(plistFile)), m_imageFile(std::move(imageFile)) {}

    int getResType() const override { return ResourceKindPlistImage; }
    std::string getResIdentifier() const override { return m_plistFile; }
    void load() override;
    void unload() override;
    BaseResource* clone() const override { return new PlistImageRes(*this); }

    // Decodes the image off the game thread; the member gets the texture (null when the file
    // is missing) in a later frame. The target is retained until then.
    template <class T> void loadTexture(T* target, void (T::*member)(engine::Texture2D*)) {
        if (!target || !member) return;
        loadTextureAsync(target, [target, member](engine::Texture2D* texture) { (target->*member)(texture); });
    }

    const std::string& getPlistFile() const { return m_plistFile; }
    const std::string& getImageFile() const { return m_imageFile; }

private:
    void loadTextureAsync(engine::Ref* target, std::function<void(engine::Texture2D*)> callback);

    std::string m_plistFile;
    std::string m_imageFile;
};

// Items identified by one file whose loading is only bookkeeping: the audio manager opens
// the file itself when it plays it.
template <int Kind>
class FileResource : public BaseResource {
public:
    explicit FileResource(std::string file) : m_file(std::move(file)) {}

    int getResType() const override { return Kind; }
    std::string getResIdentifier() const override { return m_file; }
    void load() override;
    void unload() override;
    BaseResource* clone() const override { return new FileResource(*this); }

    const std::string& getFile() const { return m_file; }

private:
    std::string m_file;
};

extern template class FileResource<ResourceKindSound>;
extern template class FileResource<ResourceKindMusic>;

using SoundRes = FileResource<ResourceKindSound>;
using MusicRes = FileResource<ResourceKindMusic>;
