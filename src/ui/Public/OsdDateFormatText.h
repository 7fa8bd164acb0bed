#ifndef KELO_UI_PUBLIC_OSDDATEFORMATTEXT_H
#define KELO_UI_PUBLIC_OSDDATEFORMATTEXT_H

#include "Public/GuiVariant.h"

#include <QCoreApplication>
#include <QString>

// The names of the date formats a device draws into its picture, by the
// device's codes 0 to 5, as both binaries' display pages list them. Each
// binary translates them in its own catalogue.
namespace KELO_GUI_NS {

class OsdDateFormatText {
    Q_DECLARE_TR_FUNCTIONS(OsdDateFormatText)

public:
    OsdDateFormatText() = delete;

    static constexpr int kCodes = 6;

    // Empty for a code outside 0 to 5.
    static QString Text(int code);
};

}  // namespace KELO_GUI_NS

#endif
