#ifndef KELO_UI_FISHEYE_VIEWCONTROLLER_H
#define KELO_UI_FISHEYE_VIEWCONTROLLER_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include "Movra.h"

class QLayout;
class ViewBorder;
class ViewWidget;

// The 28 expansion modes of the fisheye window, laid out in the view area
// (its Qt parent), and the stored centre, zoom and panorama offset of every
// view, kept for the whole process and written to the settings file each
// time a window closes.
class ViewController : public QObject {
    Q_OBJECT

public:
    static constexpr int kModeCount = 28;

    struct PTZ_DATA {
        int type = 0;
        float x = 0.0f;
        float y = 0.0f;
        float zoom = 0.0f;
        float offset = 0.0f;
    };

    // Where a mode puts one view; a floating view is not in the grid.
    struct Cell {
        int view;
        int row;
        int column;
        int rowSpan;
        int columnSpan;
        bool floating;
    };
    struct Mode {
        const char* name;
        tagFECPlaceType mounting;
        QVector<Cell> cells;
        QVector<tagFECCorrectType> types;
    };
    // The table of the 28 modes, in mode order.
    static const QVector<Mode>& modes();

    explicit ViewController(QWidget* parent);
    ~ViewController() override;

    QList<ViewWidget*> setCutMode(int mode, int mainPort, bool keep);
    bool setFishExpland(int mode, const QList<ViewWidget*>& views);
    static void hideAllWidget(const QList<ViewWidget*>& views);
    static void clearBorder(QLayout* layout);
    static tagFECPlaceType getFECPLACETYPE(int mode);
    static QString getFECPLACETYPEString(int mode);
    ViewBorder* getTargetWidget() const;

    static void setPTZData(int cameraId, const QString& key, const PTZ_DATA& data);
    static bool getPtzDataFromConfig(int cameraId, const QString& key, PTZ_DATA& data);
    // The per-view key: "<kind>_FISH_DATA_<camera>/<view key>".
    static QString ptzDataKey(int cameraId, const QString& key);
    static QMap<QString, PTZ_DATA>& ptzDataMap() { return m_ptzData; }
    static QString ptzDataText(const PTZ_DATA& data);
    static PTZ_DATA ptzDataFromText(const QString& text);

    const QMap<int, QVector<tagFECCorrectType>>& modeTable() const { return m_modeTable; }

private:
    static void insertArrayToMap(QMap<int, QVector<tagFECCorrectType>>& map, int mode, const tagFECCorrectType* array,
                                 int count);
    static void loadPtzData();
    static void savePtzData();

    QMap<int, QVector<tagFECCorrectType>> m_modeTable;
    static QMap<QString, PTZ_DATA> m_ptzData;
};

namespace EXPLAND_FUNC {
bool expandFishEye(int mode, const QMap<int, QVector<tagFECCorrectType>>& table, const QList<ViewWidget*>& views);
}

#endif
