#include "YKConfigUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <string>

#include "CommonUtil.h"
#include "GetCurExeDir.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

const char kHtmlHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">\n";

QString HeaderParagraph(int margin, const QString& text) {
    return QStringLiteral(
               "<p style=\" margin-top:%1px; margin-bottom:%1px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-family:'Arial'; "
               "font-size:13pt; font-weight:400; color:#467735;\">")
               .arg(margin) +
           text + QStringLiteral("</span></p>\n");
}

// The nearest folder on the way up from `folder` that exists, so a download
// into a folder still to be made is measured on the volume that will get it.
QString ExistingFolderOf(const QString& folder) {
    if (folder.isEmpty()) {
        return QStringLiteral("/");
    }
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) {
            break;
        }
        path = parent;
    }
    return path;
}

}  // namespace

QString RichTextHead() { return QString::fromLatin1(kHtmlHead); }

QString CombineInfoToFormatString(QString title, const QString& note) {
    QString body = HeaderParagraph(0, title);
    if (!note.isEmpty()) {
        body += HeaderParagraph(6, note);
    }
    return RichTextHead() + body + QStringLiteral("</body></html>");
}

QString GetAvailablePath(const QString& name) {
    const std::string& exeDir = GetCurExeDir();
    if (!exeDir.empty()) {
        // The folder comes with its separator; the one the name may start
        // with is kept, as the callers write their names that way.
        QString folder = QString::fromLocal8Bit(exeDir.c_str());
        folder.chop(1);
        const QString besideApplication = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(besideApplication)) {
            return besideApplication;
        }
    }
    return QStringLiteral("./") + name;
}

QString GetPathWithFileName(QString path) {
    for (int i = path.size() - 1; i >= 1; --i) {
        if (path.at(i) == QLatin1Char('/') || path.at(i) == QLatin1Char('\\')) {
            return path.left(i);
        }
    }
    return QString();
}

QString CovertIntToSizeString(unsigned long long number) {
    QString result;
    while (number > 0) {
        const unsigned group = static_cast<unsigned>(number % 1000);
        const QString text =
            number >= 1000 ? QStringLiteral("%1").arg(group, 3, 10, QLatin1Char('0')) : QString::number(group);
        result = result.isEmpty() ? text : text + QLatin1Char(',') + result;
        number /= 1000;
    }
    return result;
}

int GetLocalDriveSpace(const char* path, U_LARGE_PART* total, U_LARGE_PART* free) {
    if (path == nullptr || total == nullptr || free == nullptr) {
        return -1;
    }
    // The utility library knows the volume; the outputs stay untouched when
    // it cannot tell.
    unsigned long long totalBytes = 0;
    unsigned long long freeBytes = 0;
    if (::GetLocalDriveSpace(path, &totalBytes, &freeBytes) != 0) {
        return -1;
    }
    total->QuadPart = totalBytes;
    free->QuadPart = freeBytes;
    return 0;
}

bool GetHDSpace(const QString& folder, unsigned long long& total, unsigned long long& free) {
    const std::string path = ConvertFromUnicodeQString(ExistingFolderOf(folder), false);
    U_LARGE_PART totalBytes;
    U_LARGE_PART freeBytes;
    if (GetLocalDriveSpace(path.c_str(), &totalBytes, &freeBytes) != 0) {
        return false;
    }
    total = totalBytes.QuadPart;
    free = freeBytes.QuadPart;
    return true;
}

bool CommonInformation(COMMON_INFO_ENUM, void*) { return true; }

}  // namespace YKConfig
