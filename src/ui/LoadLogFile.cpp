#include "LoadLogFile.h"

LoadLogFile::LoadLogFile(QWidget* parent) : CBaseDialog(parent, true, true, false, false, true) {
    SetTitle(tr("Open Log File"));
    setWindowTitle(GetTitle());
}
