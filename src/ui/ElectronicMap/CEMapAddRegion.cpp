/*
 * Offers the maps that a hot region of the current group may lead to, and keeps one entry for each
 * in m_mapHotRegion under the map's key. AddMapsToTable has to run before SetModifyHotRegion,
 * which searches the rows already added. From then on the base dialog reads and changes the
 * entries through the overrides, and OK hands over to its Confirm.
 */
#include "ElectronicMap/CEMapAddRegion.h"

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
#include "ui_CEMapAddRegionClass.h"

CEMapAddRegion::CEMapAddRegion(QWidget* parent)
    : CEMapAddDialog(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CEMapAddRegionClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    InitForm({m_ui->m_pTableMaps, m_ui->m_pEditHotRegionName, m_ui->m_pComboBoxColor, m_ui->m_pLabelName,
              m_ui->m_pLabelInfo, m_ui->m_pLabelHotspotColor, m_ui->m_pLabelHotspotIcon, m_ui->m_pBtnHotRegionIcon},
             {tr("Associated Map"), tr("HotRegion Name"), tr("HotRegion Color")});
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddRegion::ClickedOKBtn);
    // The name as typed, so whoever opened the dialog can show it live.
    connect(m_ui->m_pEditHotRegionName, &CValidateLineEdit::SignalTextChanged, this,
            &CEMapAddRegion::SignalHotRegionNameChange);
}

CEMapAddRegion::~CEMapAddRegion() = default;

bool CEMapAddRegion::AddMapsToTable(QAbstractItemModel* model, QModelIndex& group, QString, unsigned int linkedKey) {
    // A model of another class gives null here and is still listed: the groups are then counted
    // from the rows beside `group`, and the test for existing hot regions is left out.
    auto* maps = qobject_cast<EmapModel*>(model);
    if (model == nullptr || !group.isValid()) {
        return false;
    }
    auto* items = qobject_cast<QStandardItemModel*>(model);
    const int groups = maps != nullptr ? maps->GetGroupCount() : model->rowCount(group.parent());
    bool added = false;
    for (int row = 0; row < groups; ++row) {
        // The group's own map is left out, so a map cannot be linked to itself.
        if (row == group.row()) {
            continue;
        }
        // A group's map is looked for in its first child row alone; the type test below drops a
        // first child that is something else.
        QModelIndex candidate = model->index(0, 0, model->index(row, 0, group.parent()));
        // A group whose first child has no item is skipped, not the end.
        if (!candidate.isValid() || (items != nullptr && items->itemFromIndex(candidate) == nullptr)) {
            continue;
        }
        if (candidate.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemEmap) {
            continue;
        }
        const unsigned int key = candidate.data(Qt::UserRole).toUInt();
        unsigned int holder = 0;
        // The map the modified region leads to stays in the list although a region already leads
        // to it. With linkedKey 7, map 7 is offered while a linked map 9 is skipped.
        if (maps != nullptr && maps->HasHotRegion(group, candidate, holder) && key != linkedKey) {
            continue;
        }
        const QString name = candidate.data(Qt::DisplayRole).toString();
        AppendRow(name, key);
        // Row and entry share the key, which is how a table row finds its entry. Each starts with
        // the map's own name, green and icon 0.
        m_mapHotRegion.insert(key, {candidate, name, EMapPalette::ColourOf(EMapPalette::kGreen), 0});
        added = true;
    }
    return added;
}

void CEMapAddRegion::SetModifyHotRegion(QString, QString regionName, unsigned int linkedKey) {
    // By key: with two maps of one name the name would pick the first and
    // silently relink the region.
    for (int row = 0; row < RowCount(); ++row) {
        if (RowKey(row) == linkedKey) {
            EnterModify(row, regionName);
            return;
        }
    }
}

void CEMapAddRegion::SetEntryName(unsigned int key, const QString& name) {
    // The test matters because operator[] on a missing key would insert a default entry with an
    // invalid map index, and that entry would then be part of the result.
    if (m_mapHotRegion.contains(key)) {
        m_mapHotRegion[key].strName = name;
    }
}

void CEMapAddRegion::SetEntryColour(unsigned int key, const QColor& colour) {
    // Tested for the same reason as in SetEntryName: a key already removed must not come back.
    if (m_mapHotRegion.contains(key)) {
        m_mapHotRegion[key].color = colour;
    }
}

void CEMapAddRegion::ClickedOKBtn() { Confirm(); }
