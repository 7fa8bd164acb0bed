#ifndef KELO_TESTS_UI_WIDGETS_SNAPSHOTFILES_H
#define KELO_TESTS_UI_WIDGETS_SNAPSHOTFILES_H

#include "TestDir.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace kelotest {

// Picture files of a camera's size and of a thumbnail's, and a file that is
// not a picture.
class SnapshotFiles {
public:
    SnapshotFiles() {
        Write("large.png", QSize(1920, 1080));
        Write("small.png", QSize(64, 48));
        Write("third.png", QSize(80, 60));
        WriteFileBytes(m_dir.File("notes.png"), "not a picture");
    }
    QString Path(const char* name) const { return QString::fromStdString(m_dir.File(name)); }
    QString Folder() const { return QString::fromStdString(m_dir.Path()); }

private:
    void Write(const char* name, const QSize& size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 140));
        picture.save(Path(name));
    }
    TestDir m_dir;
};

}  // namespace kelotest

#endif
