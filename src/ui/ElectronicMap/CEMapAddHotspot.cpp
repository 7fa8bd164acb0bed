/*
 * Offers the cameras of one group as candidates for hot spots and keeps a result entry for each in
 * m_mapHotspot. AddCamerasToTable fills the table and the map under the same keys, which is how
 * the base class's edits and its removal of unticked rows find their entry. To change an existing
 * hot spot, ModifyHotspotName is called afterwards, since it looks for the camera among the rows
 * already added.
 */
#include "ElectronicMap/CEMapAddHotspot.h"

#include <QStandardItemModel>

#include "ElectronicMap/EMapPalette.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/ResourceItemType.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

#include "Public/ComboBox/CComboBox.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/Table/CTableView.h"
#include "ui_CEMapAddHotspotClass.h"

CEMapAddHotspot::CEMapAddHotspot(QWidget* parent)
    : CEMapAddDialog(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CEMapAddHotspotClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The widgets follow the order of Form's fields and the titles the order of the columns. The
    // form must be built first, as these pointers are set by setupUi.
    InitForm({m_ui->m_pTableCameras, m_ui->m_pEditHotspotName, m_ui->m_pcomboBoxColor, m_ui->m_pLabelName,
              m_ui->m_pLabelInfo, m_ui->m_plabelHotspotColor, m_ui->m_plabelHotspotIcon, m_ui->m_pBtnHotspotIcon},
             {tr("Associated Camera"), tr("Hotspot Name"), tr("Hotspot Color")});
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddHotspot::OnClickedOKBtn);
    // The name as typed, so whoever opened the dialog can show it live.
    connect(m_ui->m_pEditHotspotName, &CValidateLineEdit::SignalTextChanged, this,
            &CEMapAddHotspot::SignalHotspotNameChange);
}

// Defined where the form's header is included, because unique_ptr needs the complete type to
// delete it.
CEMapAddHotspot::~CEMapAddHotspot() = default;

bool CEMapAddHotspot::AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group, QModelIndex current) {
    if (model == nullptr || !group.isValid()) {
        return false;
    }
    auto* items = qobject_cast<QStandardItemModel*>(model);
    auto* maps = qobject_cast<EmapModel*>(model);
    bool added = false;
    for (int row = 0; row < model->rowCount(group); ++row) {
        QModelIndex child = model->index(row, 0, group);
        if (!child.isValid() || (items != nullptr && items->itemFromIndex(child) == nullptr)) {
            return false;
        }
        // Looks at the group's direct children and passes over those that are not cameras, without
        // descending into them.
        if (child.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream) {
            continue;
        }
        // A camera that already has a hot spot is not offered again, except `current`, so that the
        // one being modified still gets its row.
        if (maps != nullptr && maps->HasHotspotByStreamIndex(child) && child != current) {
            continue;
        }
        const QString name = child.data(Qt::DisplayRole).toString();
        const unsigned int key = maps != nullptr ? maps->GetCameraLSHByIndex(child) : 0;
        AppendRow(name, key);
        // Starts with the name and the green that AppendRow shows in the cells, so a row ticked
        // without edits yields what the operator sees.
        m_mapHotspot.insert(key, {child, name, EMapPalette::ColourOf(EMapPalette::kGreen), 0});
        added = true;
    }
    return added;
}

void CEMapAddHotspot::ModifyHotspotName(QAbstractItemModel* model, QModelIndex& camera, QString name) {
    if (model == nullptr || !camera.isValid() ||
        camera.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream) {
        return;
    }
    auto* maps = qobject_cast<EmapModel*>(model);
    const unsigned int key = maps != nullptr ? maps->GetCameraLSHByIndex(camera) : 0;
    for (int row = 0; row < RowCount(); ++row) {
        if (RowKey(row) == key) {
            EnterModify(row, name);
        }
    }
}

void CEMapAddHotspot::SetEntryName(unsigned int key, const QString& name) {
    // The test matters because operator[] would insert an empty entry for an unknown key, and that
    // would then count as a result.
    if (m_mapHotspot.contains(key)) {
        m_mapHotspot[key].strName = name;
    }
}

void CEMapAddHotspot::SetEntryColour(unsigned int key, const QColor& colour) {
    if (m_mapHotspot.contains(key)) {
        m_mapHotspot[key].color = colour;
    }
}

void CEMapAddHotspot::OnClickedOKBtn() { Confirm(); }
