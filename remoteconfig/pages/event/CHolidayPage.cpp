#include "event/CHolidayPage.h"

#include <new>

#include <QHeaderView>
#include <QModelIndex>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "event/CHolidayConfig.h"
#include "event/CHolidayTempModel.h"

namespace YKConfig {

namespace {

// Widths of the holiday table's six columns.
const int kHolidayColumnWidths[] = {40, 160, 60, 130, 130, 20};

}  // namespace

CHolidayPage::CHolidayPage(QWidget* window, CTableView* table, QPushButton* apply)
    : m_window(window), m_table(table), m_apply(apply) {
    m_table->SetOpenMouseState(true);
    m_table->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QObject::connect(m_table, &CTableView::ClickedBtn, m_window, [this](const QModelIndex& index) { Edit(index); });
    QObject::connect(m_table, &QAbstractItemView::doubleClicked, m_window,
                     [this](const QModelIndex& index) { Edit(index); });
}

// The model is the window's child, but goes with the page, before the
// table that shows it.
CHolidayPage::~CHolidayPage() {
    delete m_model;
    m_model = nullptr;
}

void CHolidayPage::SetPageContext(const CPageContext& context) {
    m_context = context;
    m_holidays.Bind(context.Hub());
}

bool CHolidayPage::Read() {
    if (m_model == nullptr) {
        m_model = new (std::nothrow) CHolidayTempModel(m_window, m_context.Services().ConfigLocale());
        if (m_model == nullptr) {
            m_context.SetLastError(0, 1);
            m_apply->setEnabled(false);
            return false;
        }
        m_model->SetLocale(m_window->locale());
        m_table->setModel(m_model);
        for (int column = 0; column < CHolidayTempModel::kColumnCount; ++column) {
            m_table->setColumnWidth(column, kHolidayColumnWidths[column]);
        }
        // The table's given layout: its window's fit leaves these widths.
        CPageStackFitter::KeepColumnWidths(m_table);
    }
    CDevConfigUnify* hub = m_context.Hub();
    m_holidays.Bind(hub);
    const bool read = hub != nullptr && m_holidays.Read().ok();
    if (read) {
        m_model->HolidayTable() = m_holidays.Get();
    } else if (hub != nullptr) {
        m_context.ShowLastErrorOf(m_window, tr("holiday parameters"), true);
    }
    m_apply->setEnabled(m_holidays.WasRead());
    m_model->Reload();
    return true;
}

void CHolidayPage::Edit(const QModelIndex& index) {
    if (m_model == nullptr || !index.isValid()) {
        return;
    }
    CHolidayConfig dialog(m_model, index.row(), m_window);
    CModalSeam::ExecDialog(dialog);
}

std::optional<int> CHolidayPage::Save(bool offered) {
    if (!offered || m_model == nullptr || !m_holidays.WasRead()) {
        return std::nullopt;
    }
    m_holidays.Put(m_model->HolidayTable());
    const SSlotSendResult sent = m_holidays.Send();
    switch (sent.state) {
        case ESlotSend::Sent:
            return 1;
        case ESlotSend::Failed:
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace YKConfig
