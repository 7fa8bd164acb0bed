#ifndef KELO_UI_PUBLIC_DIALOG_PROGRESSINFO_H
#define KELO_UI_PUBLIC_DIALOG_PROGRESSINFO_H

#include "Public/GuiVariant.h"

#include <QtGlobal>

KELO_WIDGET_NS_BEGIN

// A worker's progress as it travels to the progress dialog over a queued
// connection, registered under the name "ProgressInfo".
struct ProgressInfo {
    qint32 done = 0;
    qint32 total = 0;
};

KELO_WIDGET_NS_END

#endif
