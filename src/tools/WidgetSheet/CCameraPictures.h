#ifndef KELO_TOOLS_WIDGETSHEET_CCAMERAPICTURES_H
#define KELO_TOOLS_WIDGETSHEET_CCAMERAPICTURES_H

#include <QImage>
#include <QString>

// Pictures as the simulated cameras send them, for the sheet's pages that
// show snapshots and video; files of them in a folder that lives as long as
// the sheet runs.
class CCameraPictures {
public:
    // The picture of camera `index` (0, 1, ...) named `name`.
    static QImage Picture(int index, const QString& name, int width = 640, int height = 360);
    // The picture saved as a JPEG file in `folder` (created below the
    // sheet's own temporary folder), returning its path.
    static QString File(int index, const QString& name, const QString& folder);
};

#endif
