#ifndef KELO_UI_PUBLIC_GUIUTILITY_H
#define KELO_UI_PUBLIC_GUIUTILITY_H

#include "Public/GuiVariant.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

class QMimeData;
class QModelIndex;
class QWidget;

// Small helpers that every window needs in the same way: where the program's
// files lie, cached pictures, rounded window masks, dropped files, keeping a
// window on a screen, fitting video into a window and display texts. They
// keep no state of their own and run on the GUI thread.
namespace KELO_GUI_NS {

// The executable's folder followed by "/", as the binary's provider knows
// it: the program takes it from the core (Kelo7310::GetCurExeDir), so that
// tests and the core see one folder.
QString GetTargetPath();
// An absolute path unchanged, a relative one taken from GetTargetPath().
QString GetTargetPathFile(const QString& path);
// The bundle's resource folder: GetTargetPath() + "../Resources/".
QString GetResources();
// Every "//" replaced by "/" in one left-to-right pass.
QString ParsePathName(QString path);

// The picture of an image file through Qt's pixmap cache, keyed by the path.
// A file that cannot be loaded gives a null pixmap and is not cached.
QPixmap QStringCovertPixmap(const QString& path);

// Window masks with rounded corners; `radius` in pixels.
QRegion RoundedRect(const QRect& rect, int radius);
QRegion RoundedLeftRect(const QRect& rect, int radius);
QRegion RoundedRightRect(const QRect& rect, int radius);
QRegion RoundedTopRect(const QRect& rect, int radius);

// The local file paths that a drag carries, in order; URLs that are not
// local files are left out.
QStringList GetDragFiles(const QMimeData* data);
bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b);
bool SortRectByX(const QRect* a, const QRect* b);
bool SortRectByY(const QRect* a, const QRect* b);

// The point when some screen's available area holds it (or there is no
// screen); otherwise the point clamped into the available area of the
// nearest screen.
QPoint GetAvailablePoint(QPoint point);
// Where a pop-up of `size` goes beside `anchor` on the available area
// `area`: its top on the anchor's bottom row when it fits below, else above
// the anchor when that fits, else below all the same; its left on the
// anchor's left, pushed left to end at the area's right edge but never past
// the area's left edge.
QPoint GetBorderAvailablePosition(const QRect& anchor, const QSize& size, const QRect& area);
// The pop-up's rectangle so placed on the available area of the screen that
// holds the anchor's centre (the primary screen when none does); the
// pop-up's layout is activated first, so its size is current. Callers move
// the pop-up to the top-left corner and show it.
QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup);
// Fits a picture of the source size into the area keeping its aspect ratio;
// a source without size fills the area.
void GetShowWindowsSize(int srcWidth, int srcHeight, int areaWidth, int areaHeight, int& width, int& height);

// False for 30 or 31 February and the 31st of April, June, September and
// November; everything else passes (ranges are not checked).
bool ParseMonthValid(int month, int day);
// "1.50 GB", "1023 KB", "12 bytes": the unit chosen by powers of 1024, the
// number written by the default QLocale.
QString GetFileSize(quint64 bytes);
// The name of a Qt event type for diagnostic output, or its number.
QString GetEventName(QEvent::Type type);

// The program's frame uses the four below; the library's windows have their
// own titles and icons.
// The product title: the customised application name of "CustomizeTool.xml"
// when it gives one, otherwise the translated "Kelo-7310".
QString GetWindowTitle();
// The customised version text when given, otherwise "v1.02.03.02".
QString GetSoftwareVersion();
// The nearest of the widget and its ancestors that is a window; null when
// none is.
QWidget* GetIndependentWindow(QWidget* widget);
// The icon of the first existing ":/images/" resource of that name, searched
// in the main folder, then public, ControlPanel, MenuBar, AlarmEvent and Tab;
// an empty icon when none exists.
QIcon CreateIconSet(const QString& name);

}  // namespace KELO_GUI_NS

#endif
