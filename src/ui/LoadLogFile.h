#ifndef KELO_UI_LOADLOGFILE_H
#define KELO_UI_LOADLOGFILE_H

#include "Public/Dialog/CBaseDialog.h"

// The viewer of exported log files. So far a frame with its title and
// Confirm; the file list and the result table come with the viewer itself.
class LoadLogFile : public CBaseDialog {
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent);
};

#endif
