#include "ServerManage/NVRScheCopy.h"

#include <QVariant>

#include "Public/Table/CTableView.h"
#include "ui_NVRScheCopy.h"

namespace {

constexpr int kScheCopyWidth = 402;
constexpr int kScheCopyHeight = 412;
constexpr int kScheCopyCheckable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

}  // namespace

NVRScheCopy::NVRScheCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_NVRScheCopy>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kScheCopyWidth, kScheCopyHeight);
    SetShowCloseBtn(true);
    CTableView* table = m_ui->m_ptableWidgetStream;
    table->SetHeaderLabels({tr("All")});
    table->SetHeaderCheckState(0, false);
    // Confirm accepts through the dialog's own slot, so a later check has one
    // place to refuse.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &NVRScheCopy::SlotSettings);
}

NVRScheCopy::~NVRScheCopy() = default;

CTableView* NVRScheCopy::Table() const { return m_ui->m_ptableWidgetStream; }

void NVRScheCopy::AddChannel(const QString& text, int position) {
    CTableView* table = m_ui->m_ptableWidgetStream;
    const int row = table->AddTopLevelItem();
    if (row < 0) {
        return;
    }
    table->SetText(row, 0, text);
    table->SetFlags(row, 0, kScheCopyCheckable);
    table->SetCheckState(row, 0, false);
    table->SetUserDefineData(row, 0, position, kPositionRole);
}

std::vector<int> NVRScheCopy::CheckedPositions() const {
    std::vector<int> positions;
    const CTableView* table = m_ui->m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked) {
            positions.push_back(table->GetUserDefineData(row, 0, kPositionRole).toInt());
        }
    }
    return positions;
}

void NVRScheCopy::SlotSettings() { accept(); }
