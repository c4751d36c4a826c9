#pragma once
// Texture memory of the UI images. It knows the list of UI image files, counts in how many
// dialogs each texture gained a reference, and when a dialog closes while the UI textures held
// only by the texture cache pass the limit, it drops the least valuable of them until half the
// limit remains. Game thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Base/Singleton.h"

namespace engine {
class Texture2D;
}

struct UITexStatistics {
    std::string fileName;
    int refCountBeforeInit = 0; // the texture's reference count before the last dialog was built
    int useCount = 0;           // dialogs in which the texture gained a reference
};

// A texture that may be dropped.
struct UITexRemoveData {
    std::string fileName;
    int64_t bytes = 0;
    int useCount = 0;
};

class UITexMemoryManager {
    VARNHELM_DECLARE_SINGLETON(UITexMemoryManager)

public:
    static constexpr int64_t kDefaultMemoryLimit = 8388608; // 8 MiB
    static constexpr const char* kUIImageListFile = "TarnholtUI/cfg_uiimages.json";

    virtual ~UITexMemoryManager() = default;
    // Empties the statistics, sets the default limit and forgets the scan.
    virtual bool init();

    // Fills the UI image list once from the list file, then calls the member; a second call
    // after the list was filled does nothing.
    template <class T, class C> void scanUIImages(T* target, void (C::*member)()) {
        if (m_scanned) return;
        C* receiver = target;
        if (receiver && member) setScanListener([receiver, member]() { (receiver->*member)(); });
        scanUIImageFile();
    }
    // Takes the list (from the file, or from the Java side's scan); ignored once filled.
    void onScanUIImageComplete(const std::vector<std::string>& fileNames);
    bool isUIImagesScanned() const { return m_scanned; }
    void removeScanUIImageCompleteListener();

    // From the dialog base: before a dialog builds its widgets, when it enters the stage and
    // when it leaves it.
    void onDialogBeforeInit();
    void onDialogEnter();
    void onDialogExit();
    void shrinkTextureMemory();

    static int64_t getTextureBytes(const engine::Texture2D* texture);

    int64_t getMemoryLimit() const { return m_memoryLimit; }
    const UITexStatistics* getStatistics(const std::string& fileName) const;
    std::size_t getTrackedCount() const { return m_statistics.size(); }

private:
    UITexMemoryManager();

    void setScanListener(std::function<void()> listener);
    void scanUIImageFile();

    std::unordered_map<std::string, UITexStatistics> m_statistics;
    int64_t m_memoryLimit = kDefaultMemoryLimit;
    bool m_scanned = false;
    std::function<void()> m_scanListener;
};
