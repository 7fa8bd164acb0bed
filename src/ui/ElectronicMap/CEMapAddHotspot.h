#ifndef KELO_UI_ELECTRONICMAP_CEMAPADDHOTSPOT_H
#define KELO_UI_ELECTRONICMAP_CEMAPADDHOTSPOT_H

#include <QAbstractItemModel>
#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>

#include "ElectronicMap/CEMapAddDialog.h"

namespace KeloUiForMac {
class Ui_CEMapAddHotspotClass;
}

// One camera chosen in the hot-spot dialog.
struct tagAddHotspot {
    QModelIndex miCamera;  // in the e-map model
    QString strName;
    QColor color;
    int iIconIndex = -1;
};

// Places cameras of the current group on its map as hot spots (add mode),
// or changes one hot spot (modify mode), whose name and colour the page
// previews on the map while the dialog is open. The parent must be the
// e-map page.
class CEMapAddHotspot : public CEMapAddDialog {
    Q_OBJECT

public:
    explicit CEMapAddHotspot(QWidget* parent);
    ~CEMapAddHotspot() override;

    // The group's cameras that may become hot spots; the camera being
    // modified (the group's own index in add mode) is listed although it has
    // one. True when a row was added.
    bool AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group, QModelIndex current);
    void ModifyHotspotName(QAbstractItemModel* model, QModelIndex& camera, QString name);
    QString GetHotspotName() const { return GetName(); }
    QColor GetHotspotColor() const { return GetColour(); }
    int GetHotspotIcon() const { return GetIcon(); }
    bool IsRepeat(QString name) const { return m_vecHotspotName.contains(name); }

    // By camera key; what is left after Confirm is the result.
    QMap<unsigned int, tagAddHotspot> m_mapHotspot;
    // The names of the map's other hot spots, filled by the page.
    QStringList m_vecHotspotName;

signals:
    void SingalHotspotColorChange(QColor colour);
    void SignalHotspotNameChange(const QString& name);

public slots:
    void OnClickedOKBtn();

protected:
    QString EntryName(unsigned int key) const override { return m_mapHotspot.value(key).strName; }
    void SetEntryName(unsigned int key, const QString& name) override;
    void SetEntryColour(unsigned int key, const QColor& colour) override;
    void RemoveEntry(unsigned int key) override { m_mapHotspot.remove(key); }
    void ColourChosen(const QColor& colour) override { emit SingalHotspotColorChange(colour); }

private:
    std::unique_ptr<KeloUiForMac::Ui_CEMapAddHotspotClass> m_ui;
};

#endif
