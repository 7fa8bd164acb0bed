#include "record/CFileSearchPanel.h"

#include <QDateTimeEdit>
#include <QLocale>

#include <utility>

#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "devlog/DeviceLogPageRules.h"

namespace YKConfig {

CFileSearchPanel::CFileSearchPanel(QWidget* page, const CPageContext& context, SHost host, bool holdsRows)
    : m_page(page), m_context(&context), m_host(std::move(host)), m_holdsRows(holdsRows) {}

CFileSearchPanel::CFileSearchPanel(QWidget* page, SHost host, bool holdsRows)
    : m_page(page), m_context(&m_own), m_host(std::move(host)), m_holdsRows(holdsRows) {}

QDate CFileSearchPanel::Today() {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date();
}

void CFileSearchPanel::LayTimes(QDateTimeEdit* start, QDateTimeEdit* stop) {
    for (QDateTimeEdit* edit : {start, stop}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
}

void CFileSearchPanel::ResetTimes(QDateTimeEdit* start, QDateTimeEdit* stop) {
    const QDate today = Today();
    start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CFileSearchPanel::Attach(CTableView* table, const QStringList& labels, const std::vector<int>& widths) {
    m_table = table;
    table->SetHeaderLabels(labels);
    table->SetHeaderCheckState(0, false);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        table->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
    table->SetOpenMouseState(true);
    // Every row is one line of the same cells: with uniform heights, keeping
    // the last row in view after each page measures no row's text.
    table->setUniformRowHeights(true);
}

void CFileSearchPanel::Clear() {
    m_held.Drop();
    m_table->Clear();
}

void CFileSearchPanel::AddNow(const CRowPageEvent& rows) {
    m_table->AddTopLevelItems(rows.GetKvp());
    m_table->scrollTo(m_table->model()->index(m_table->GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
}

bool CFileSearchPanel::HeldRowsDue(bool searchEnded) const {
    return DeviceLogPageRules::ShowsHeldRows(m_table->GetRowCount(), m_held.Size(), searchEnded);
}

void CFileSearchPanel::ShowHeld() {
    if (m_held.ShowIn(m_table)) {
        m_host.progressChanged(m_held.Progress());
    }
}

}  // namespace YKConfig
