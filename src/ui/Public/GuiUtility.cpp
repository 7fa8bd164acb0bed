#include "Public/GuiUtility.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QLocale>
#include <QMimeData>
#include <QModelIndex>
#include <QPixmapCache>
#include <QScreen>
#include <QUrl>

#include <QWidget>

#include <climits>

#include "Public/CVariantProvider.h"
#include "Public/GuiTextCodec.h"

namespace KELO_GUI_NS {

namespace {

// The four corner circles of a rounded mask: boxes of side 2r that touch the
// two edges of their corner (Qt rectangles include both edges).
QRect GuiUtilityCornerBox(const QRect& rect, int radius, bool right, bool bottom) {
    const int side = 2 * radius;
    const int left = right ? rect.right() - side + 1 : rect.left();
    const int top = bottom ? rect.bottom() - side + 1 : rect.top();
    return QRect(left, top, side, side);
}

QRegion GuiUtilityCircle(const QRect& rect, int radius, bool right, bool bottom) {
    return QRegion(GuiUtilityCornerBox(rect, radius, right, bottom), QRegion::Ellipse);
}

QRegion GuiUtilitySpan(int left, int top, int right, int bottom) {
    return QRegion(QRect(QPoint(left, top), QPoint(right, bottom)));
}

qint64 GuiUtilityDistance(const QRect& area, const QPoint& point) {
    const qint64 dx = point.x() < area.left()    ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                 : 0;
    const qint64 dy = point.y() < area.top()      ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

// A customised product text: its bytes up to the first zero in the locale
// codec.
QString GuiUtilityCustomText(KELO_CORE_NS::CVariantProvider::CustomText which, const QString& fallback) {
    const std::optional<QByteArray> bytes = KELO_CORE_NS::CVariantProvider::Get().GetCustomText(which);
    if (!bytes) {
        return fallback;
    }
    return ConvertToUnicode(bytes->constData(), false);
}

}  // namespace

QString GetTargetPath() { return KELO_CORE_NS::CVariantProvider::Get().GetTargetFolder(); }

QString GetTargetPathFile(const QString& path) {
    if (QFileInfo(path).isAbsolute()) {
        return path;
    }
    return GetTargetPath() + path;
}

QString GetResources() { return GetTargetPath() + QStringLiteral("../Resources/"); }

QString ParsePathName(QString path) { return path.replace(QStringLiteral("//"), QStringLiteral("/")); }

QPixmap QStringCovertPixmap(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) {
        return pixmap;
    }
    const QImage image(path);
    if (image.isNull()) {
        return QPixmap();
    }
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QRegion RoundedRect(const QRect& rect, int radius) {
    const int r = radius;
    QRegion region = GuiUtilitySpan(rect.left() + r, rect.top(), rect.right() - r, rect.bottom());
    region += GuiUtilitySpan(rect.left(), rect.top() + r, rect.right(), rect.bottom() - r);
    region += GuiUtilityCircle(rect, r, false, false);
    region += GuiUtilityCircle(rect, r, true, false);
    region += GuiUtilityCircle(rect, r, false, true);
    region += GuiUtilityCircle(rect, r, true, true);
    return region;
}

QRegion RoundedLeftRect(const QRect& rect, int radius) {
    const int r = radius;
    QRegion region = GuiUtilitySpan(rect.left() + r, rect.top(), rect.right(), rect.bottom());
    region += GuiUtilitySpan(rect.left(), rect.top() + r, rect.right(), rect.bottom() - r);
    region += GuiUtilityCircle(rect, r, false, false);
    region += GuiUtilityCircle(rect, r, false, true);
    return region;
}

QRegion RoundedRightRect(const QRect& rect, int radius) {
    const int r = radius;
    QRegion region = GuiUtilitySpan(rect.left(), rect.top(), rect.right() - r, rect.bottom());
    region += GuiUtilitySpan(rect.left(), rect.top() + r, rect.right(), rect.bottom() - r);
    region += GuiUtilityCircle(rect, r, true, false);
    region += GuiUtilityCircle(rect, r, true, true);
    return region;
}

QRegion RoundedTopRect(const QRect& rect, int radius) {
    const int r = radius;
    QRegion region = GuiUtilitySpan(rect.left(), rect.top() + r, rect.right(), rect.bottom());
    region += GuiUtilitySpan(rect.left() + r, rect.top(), rect.right() - r, rect.bottom());
    region += GuiUtilityCircle(rect, r, false, false);
    region += GuiUtilityCircle(rect, r, true, false);
    return region;
}

QStringList GetDragFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr) {
        return files;
    }
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        const QString file = url.toLocalFile();
        if (!file.isEmpty()) {
            files << file;
        }
    }
    return files;
}

bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); }

bool SortRectByX(const QRect* a, const QRect* b) { return a->left() < b->left(); }

bool SortRectByY(const QRect* a, const QRect* b) { return a->top() < b->top(); }

QPoint GetAvailablePoint(QPoint point) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return point;
    }
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(point)) {
            return point;
        }
    }
    QScreen* nearest = QGuiApplication::screenAt(point);
    if (nearest == nullptr) {
        qint64 best = LLONG_MAX;
        for (QScreen* screen : screens) {
            const qint64 distance = GuiUtilityDistance(screen->geometry(), point);
            if (distance < best) {
                best = distance;
                nearest = screen;
            }
        }
    }
    const QRect area = nearest->availableGeometry();
    return QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
}

QPoint GetBorderAvailablePosition(const QRect& anchor, const QSize& size, const QRect& area) {
    int top = anchor.bottom();
    if (top + size.height() > area.bottom()) {
        if (anchor.top() - size.height() >= area.top()) {
            top = anchor.top() - size.height();
        }
    }
    int left = qMax(anchor.left(), area.left());
    if (left + size.width() > area.right()) {
        // A pop-up wider than the area keeps its left edge on the area.
        left = qMax(area.right() - size.width(), area.left());
    }
    return QPoint(left, top);
}

QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup) {
    if (QLayout* layout = popup->layout()) {
        layout->activate();
    }
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(anchor.topLeft(), popup->size());
    return QRect(GetBorderAvailablePosition(anchor, popup->size(), area), popup->size());
}

void GetShowWindowsSize(int srcWidth, int srcHeight, int areaWidth, int areaHeight, int& width, int& height) {
    if (srcWidth <= 0 || srcHeight <= 0) {
        width = areaWidth;
        height = areaHeight;
        return;
    }
    // Products in 64 bits, so that no pair of sizes overflows.
    const qint64 fitWidth = static_cast<qint64>(srcWidth) * areaHeight / srcHeight;
    if (fitWidth < areaWidth) {
        width = static_cast<int>(fitWidth);
        height = areaHeight;
    } else {
        width = areaWidth;
        height = static_cast<int>(static_cast<qint64>(srcHeight) * areaWidth / srcWidth);
    }
}

bool ParseMonthValid(int month, int day) {
    if (month == 2 && (day == 30 || day == 31)) {
        return false;
    }
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) {
        return false;
    }
    return true;
}

QString GetFileSize(quint64 bytes) {
    const QLocale locale;
    const quint64 kib = Q_UINT64_C(1) << 10;
    const quint64 mib = Q_UINT64_C(1) << 20;
    const quint64 gib = Q_UINT64_C(1) << 30;
    const quint64 tib = Q_UINT64_C(1) << 40;
    if (bytes >= tib) {
        return QStringLiteral("%1 TB").arg(locale.toString(static_cast<double>(bytes) / tib, 'f', 3));
    }
    if (bytes >= gib) {
        return QStringLiteral("%1 GB").arg(locale.toString(static_cast<double>(bytes) / gib, 'f', 2));
    }
    if (bytes >= mib) {
        return QStringLiteral("%1 MB").arg(locale.toString(static_cast<double>(bytes) / mib, 'f', 1));
    }
    if (bytes < kib) {
        return QStringLiteral("%1 bytes").arg(locale.toString(static_cast<qulonglong>(bytes)));
    }
    return QStringLiteral("%1 KB").arg(locale.toString(static_cast<qulonglong>(bytes >> 10)));
}

QString GetEventName(QEvent::Type type) {
    static const struct {
        int type;
        const char* name;
    } names[] = {
        {0, "None"},
        {1, "Timer"},
        {2, "MouseButtonPress"},
        {3, "MouseButtonRelease"},
        {4, "MouseButtonDblClick"},
        {5, "MouseMove"},
        {6, "KeyPress"},
        {7, "KeyRelease"},
        {8, "FocusIn"},
        {9, "FocusOut"},
        {10, "Enter"},
        {11, "Leave"},
        {12, "Paint"},
        {13, "Move"},
        {14, "Resize"},
        {17, "Show"},
        {18, "Hide"},
        {19, "Close"},
        {24, "WindowActivate"},
        {25, "WindowDeactivate"},
        {27, "HideToParent"},
        {31, "Wheel"},
        {60, "DragEnter"},
        {61, "DragMove"},
        {62, "DragLeave"},
        {63, "Drop"},
        {64, "DragResponse"},
        {68, "ChildAdded"},
        {69, "ChildPolished"},
        {77, "UpdateRequest"},
        {127, "HoverEnter"},
        {128, "HoverLeave"},
        {129, "HoverMove"},
    };
    for (const auto& entry : names) {
        if (entry.type == static_cast<int>(type)) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QString::number(static_cast<int>(type));
}

QString GetWindowTitle() {
    return GuiUtilityCustomText(KELO_CORE_NS::CVariantProvider::CustomText::AppName,
                                QCoreApplication::translate("qKelo7310", "Kelo-7310"));
}

QString GetSoftwareVersion() {
    return GuiUtilityCustomText(KELO_CORE_NS::CVariantProvider::CustomText::Version, QStringLiteral("v1.02.03.02"));
}

QWidget* GetIndependentWindow(QWidget* widget) {
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget()) {
        if (current->windowFlags() & Qt::Window) {
            return current;
        }
    }
    return nullptr;
}

QIcon CreateIconSet(const QString& name) {
    static const char* const folders[] = {
        ":/images/",         ":/images/public/",     ":/images/ControlPanel/",
        ":/images/MenuBar/", ":/images/AlarmEvent/", ":/images/Tab/",
    };
    for (const char* folder : folders) {
        const QString path = QString::fromLatin1(folder) + name;
        if (QFile::exists(path)) {
            return QIcon(path);
        }
    }
    return QIcon();
}

}  // namespace KELO_GUI_NS
