#include "View/Social/MainChatBar.h"
