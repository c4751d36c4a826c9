/*
 * Builds the image path for a rank: 11 gives nobility_ui_icon_11.png, while 12 gives
 * nobility_ui_icon_0.png.
 */
#include "View/Widget/NobilityIcon.h"

#include "Util/CheckedFormat.h"

namespace NobilityIcon {

std::string path(int rank) {
    return formatChecked("TarnholtUI/nobility_ui/nobilityicon/nobility_ui_icon_%d.png", {isKnown(rank) ? rank : 0});
}

} // namespace NobilityIcon
