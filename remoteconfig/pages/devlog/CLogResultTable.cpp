#include "devlog/CLogResultTable.h"

#include <utility>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"

namespace YKConfig {

CLogResultTable::CLogResultTable(std::function<void(ProgressInfo)> progress) : m_progress(std::move(progress)) {}

void CLogResultTable::Attach(CTableView* table) {
    m_table = table;
    // Every row is one line of text: with uniform heights, keeping the last
    // row in view after each page costs the same at row 20,000 as at row 50.
    m_table->setUniformRowHeights(true);
}

void CLogResultTable::Lay(const QStringList& labels) {
    m_table->SetHeaderLabels(labels);
    const auto widths = DeviceLogPageRules::ColumnWidths();
    for (int column = 0; column < DeviceLogPageRules::kColumnCount; ++column) {
        m_table->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
    m_table->SetOpenMouseState(true);
}

void CLogResultTable::Clear() {
    m_table->Clear();
    m_held.Drop();
}

bool CLogResultTable::IsEmpty() const { return m_table->GetRowCount() == 0; }

void CLogResultTable::ShowHeld() {
    if (m_seat.StoppedWithWindow()) {
        m_held.Drop();
        return;
    }
    if (m_held.ShowIn(m_table)) {
        m_progress(m_held.Progress());
    }
}

void CLogResultTable::JoinWindowOf(CDevConfigUnify* hub) { m_seat.Join(hub != nullptr ? hub->Workers() : nullptr); }

int CLogResultTable::ShownRows() const { return m_table->GetRowCount(); }

QAbstractItemModel* CLogResultTable::Model() const { return m_table->model(); }

}  // namespace YKConfig
