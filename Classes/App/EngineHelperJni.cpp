/*
 * Passes the Java callback on to the game's message controller as a logic message.
 */
#include "App/EngineHelperJni.h"

#include "Core/GameController.h"

extern "C" void Java_engine_lib_EngineHelper_nativeEditTextDialogDidHide(JavaEnv*, jclass) {
    GameController::getInstance()->getLogicMessageController()->trigger(NativeEditTextHidden);
}
