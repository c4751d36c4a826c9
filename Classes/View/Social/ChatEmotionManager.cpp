#include "View/Social/ChatEmotionManager.h"

VARNHELM_DEFINE_SINGLETON(ChatEmotionManager)

bool ChatEmotionManager::init() {
    return true;
}
