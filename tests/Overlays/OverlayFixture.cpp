/*
 * Builds the surroundings of an overlay test and takes them down again. Each test gets new overlay
 * singletons, its own copy of the fixture assets as the engine's resource root, and a started
 * audio manager. The helpers then add pictures to that copy, load strings and read back the sounds
 * played.
 */
#include "Overlays/OverlayFixture.h"

#include <filesystem>
#include <fstream>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "Service/ScrollNewsManager.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "platform/FileUtils.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {

void resetOverlaySingletons() {
    ToastManager::destroyInstance();
    WarningDialogManager::destroyInstance();
    ScrollNewsManager::destroyInstance();
    AcquireScrollEffectManager::destroyInstance();
}

void OverlayFixture::SetUp() {
    SceneFixture::SetUp();
    resetOverlaySingletons();
    // The trailing slash is needed, as addPicture appends the file name directly.
    assetRoot = writableDir() + "assets/";
    // Working on a copy lets tests add or overwrite pictures without touching the source fixtures.
    std::filesystem::copy(VARNHELM_FIXTURES_DIR, assetRoot, std::filesystem::copy_options::recursive);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(assetRoot);
    ASSERT_TRUE(AudioManager::getInstance()->init());
    // Warning targets are dropped through the controller's listener clean-up.
    controller();
}

void OverlayFixture::TearDown() {
    // Toasts and warnings leave the stage with the scene; the managers go after them.
    SceneFixture::TearDown();
    resetOverlaySingletons();
}

void OverlayFixture::addPicture(const std::string& name, int width, int height) {
    const std::filesystem::path path = assetRoot + name;
    // An output stream does not create missing folders, and the name may contain some.
    std::filesystem::create_directories(path.parent_path());
    // Width and height are written high byte first: a width of 300 becomes 0, 0, 1, 44.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    static_cast<unsigned char>(width >> 24), static_cast<unsigned char>(width >> 16),
                                    static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                    static_cast<unsigned char>(height >> 24), static_cast<unsigned char>(height >> 16),
                                    static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
                                    8, 6, 0, 0, 0, 0, 0, 0, 0};
    // Binary mode keeps the 0x0A bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof(header));
}

std::vector<std::string> OverlayFixture::playedSounds() {
    std::vector<std::string> sounds;
    for (const audio::ChannelInfo& info : audio::StandIn::channels()) sounds.push_back(info.sound);
    return sounds;
}

void OverlayFixture::loadStrings(const std::string& json) {
    LocalizationManager::getInstance()->loadData(json);
}

} // namespace varnhelm::test
