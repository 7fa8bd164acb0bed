/*
 * Maps a device's date format code to its translated pattern name through a plain switch that
 * keeps no state.
 */
#include "Public/OsdDateFormatText.h"

namespace KELO_GUI_NS {

QString OsdDateFormatText::Text(int code) {
    switch (code) {
        case 0:
            return tr("YYYY-MM-DD");
        case 1:
            return tr("MM-DD-YYYY");
        case 2:
            return tr("YYYY MM DD");
        case 3:
            return tr("MM DD YYYY");
        case 4:
            return tr("DD-MM-YYYY");
        case 5:
            return tr("DD MM YYYY");
        // A new code needs a case here and a larger kCodes.
        default:
            return QString();
    }
}

}  // namespace KELO_GUI_NS
