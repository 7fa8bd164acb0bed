/*
 * Shows the cameras settings can be copied to and reports which were ticked. AddCamerasToTable
 * fills the table from StreamCfgCopyCameras::Rows and hides each camera's child row in its table
 * row, where GetSelectedCameraRows finds it again. Confirming only accepts the dialog, so the
 * caller reads the choice afterwards.
 */
#include "StreamConfig/StreamCfgCopy.h"

#include "Public/Table/CTableView.h"
#include "StreamConfig/StreamCfgCopyCameras.h"
#include "ui_StreamCfgCopyDlg.h"

#include <QPushButton>

namespace {

constexpr int kCopyPickerWidth = 402;
constexpr int kCopyPickerHeight = 412;

}  // namespace

StreamCfgCopy::StreamCfgCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Form>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kCopyPickerWidth, kCopyPickerHeight);
    SetShowCloseBtn(true);
    m_ui->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_ui->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        // The existing receivers of the click are removed before the new one is connected, so that
        // this button's click runs SlotSettings alone.
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &StreamCfgCopy::SlotSettings);
    }
}

// Defined here because unique_ptr needs the complete Form type to delete it, and the header only
// declares that type.
StreamCfgCopy::~StreamCfgCopy() = default;

void StreamCfgCopy::AddCamerasToTable(QAbstractItemModel* pModel, QModelIndex& groupIndex, int iCurRow, int iCopyType) {
    // Invalid arguments return before the table is cleared, so the earlier rows stay.
    if (pModel == nullptr || groupIndex.row() < 0 || groupIndex.column() < 0 || groupIndex.model() == nullptr ||
        iCurRow < 0) {
        return;
    }
    CTableView* table = m_ui->m_ptableWidgetStream;
    table->Clear();
    for (const auto& row : StreamCfgCopyCameras::Rows(pModel, groupIndex, iCurRow, iCopyType,
                                                      StreamCfgCopyCameras::GroupModelChannels(pModel))) {
        const int at = table->AddBottomLevelItem();
        table->SetText(at, 0, row.text);
        table->SetCheckState(at, 0, false);
        // The table row differs from the child row once a camera is left out, so the child row
        // travels with the item.
        table->SetUserDefineData(at, 0, row.childRow, Qt::UserRole);
    }
}

std::vector<int> StreamCfgCopy::GetSelectedCameraRows() const {
    const CTableView* table = m_ui->m_ptableWidgetStream;
    std::vector<int> rows;
    const int count = table->model() != nullptr ? table->model()->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = table->SetIndex(row, 0);
        // A partly checked state would count as ticked too.
        if (index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked) {
            rows.push_back(static_cast<int>(index.data(Qt::UserRole).toUInt()));
        }
    }
    return rows;
}

void StreamCfgCopy::SlotSettings() { accept(); }
