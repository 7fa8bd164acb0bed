#ifndef KELO_UI_ELECTRONICMAP_CEMAPADDREGION_H
#define KELO_UI_ELECTRONICMAP_CEMAPADDREGION_H

#include <QAbstractItemModel>
#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <memory>

#include "ElectronicMap/CEMapAddDialog.h"

namespace KeloUiForMac {
class Ui_CEMapAddRegionClass;
}

// One map chosen in the hot-region dialog.
struct tagAddHotregion {
    QModelIndex miMap;  // the map's node in the e-map model
    QString strName;
    QColor color;
    int iIconIndex = -1;
};

// Links the current group's map to other groups' maps through hot regions
// (add mode), or changes one hot region (modify mode). The twin of the
// hot-spot dialog with maps in place of cameras. The parent must be the
// e-map page.
class CEMapAddRegion : public CEMapAddDialog {
    Q_OBJECT

public:
    explicit CEMapAddRegion(QWidget* parent);
    ~CEMapAddRegion() override;

    // The other groups' maps that no hot region leads to yet, and the one
    // the modified region leads to (`linkedKey`, 0 in add mode). Maps are
    // told apart by key: two may share a name. True when a row was added.
    bool AddMapsToTable(QAbstractItemModel* model, QModelIndex& group, QString linkedName, unsigned int linkedKey);
    // Modify mode on the row of the linked map's key.
    void SetModifyHotRegion(QString linkedName, QString regionName, unsigned int linkedKey);
    QString GetHotRegionName() const { return GetName(); }
    QColor GetHotRegionColor() const { return GetColour(); }
    int GetHotRegionIcon() const { return GetIcon(); }

    // By map key; what is left after Confirm is the result.
    QMap<unsigned int, tagAddHotregion> m_mapHotRegion;

signals:
    void SignalHotRegionColorChange(QColor colour);
    void SignalHotRegionNameChange(const QString& name);

public slots:
    void ClickedOKBtn();

protected:
    QString EntryName(unsigned int key) const override { return m_mapHotRegion.value(key).strName; }
    void SetEntryName(unsigned int key, const QString& name) override;
    void SetEntryColour(unsigned int key, const QColor& colour) override;
    void RemoveEntry(unsigned int key) override { m_mapHotRegion.remove(key); }
    void ColourChosen(const QColor& colour) override { emit SignalHotRegionColorChange(colour); }

private:
    std::unique_ptr<KeloUiForMac::Ui_CEMapAddRegionClass> m_ui;
};

#endif
