/*
 * Paints camera stills that depend only on an index, a name and a size, and can save one as a JPEG
 * in a temporary folder shared by the whole process.
 */
#include "CCameraPictures.h"

#include <QDir>
#include <QTemporaryDir>

#include "CCameraPainter.h"

QImage CCameraPictures::Picture(int index, const QString& name, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    kelomedia::SPictureContent content;
    content.cameraId = 0x5A000100u + static_cast<uint32_t>(index);
    content.cameraName = name.toStdString();
    // Neighbouring indexes lie 61 seconds apart, so both the minutes and the seconds of the device
    // time differ: index 2 is 122000 ms after index 0.
    content.deviceTimeMs = 1765972800000LL + index * 61000LL;
    content.frameIndex = static_cast<uint64_t>(index) * 7;
    kelomedia::CCameraPainter::Paint(&picture, content);
    return picture;
}

QString CCameraPictures::File(int index, const QString& name, const QString& folder) {
    static QTemporaryDir root;
    const QString dir = root.path() + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    // The name goes into the path as it stands, so a second call with the same folder and name
    // writes to the same file.
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".jpg");
    Picture(index, name).save(path, "JPG");
    return path;
}
