#include "event/CHolidayPage.h"

#include <new>
#include <utility>

#include <QHeaderView>
#include <QModelIndex>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "FormPageTakeOver.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "event/CHolidayConfig.h"
#include "event/CHolidayTempModel.h"

namespace YKConfig {

namespace {

// Widths of the holiday table's six columns.
// The status column holds its header at the program's font, drawn inset
// by the table's header.
const int kHolidayColumnWidths[] = {40, 160, 64, 130, 130, 20};

}  // namespace

CHolidayPage::CHolidayPage(QWidget* window, QWidget* formPage, CTableView* table, QPushButton* apply, SHost host)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_window(window),
      m_table(table),
      m_apply(apply),
      m_host(std::move(host)),
      m_holidays(AddSlot<HolidayParamCfgConfig>()) {
    TakeFormPage(*this, formPage);
    m_table->SetOpenMouseState(true);
    m_table->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_table, &CTableView::ClickedBtn, this, &CHolidayPage::Edit);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &CHolidayPage::Edit);
    connect(m_apply, &QPushButton::clicked, this, &CHolidayPage::OnClickApplyHoliday);
}

// The model is the window's child, but goes with the page, before the
// table that shows it.
CHolidayPage::~CHolidayPage() {
    delete m_model;
    m_model = nullptr;
}

bool CHolidayPage::ShowWnd() {
    if (m_model == nullptr) {
        m_model = new (std::nothrow) CHolidayTempModel(m_window, Context().Services().ConfigLocale());
        if (m_model == nullptr) {
            Context().SetLastError(0, 1);
            m_apply->setEnabled(false);
            return false;
        }
        m_model->SetLocale(m_window->locale());
        m_table->setModel(m_model);
        for (int column = 0; column < CHolidayTempModel::kColumnCount; ++column) {
            m_table->setColumnWidth(column, kHolidayColumnWidths[column]);
        }
    }
    return CRecordPage::ShowWnd();
}

void CHolidayPage::ShowForm() {
    m_model->HolidayTable() = m_holidays.Get();
    m_model->Reload();
}

void CHolidayPage::Edit(const QModelIndex& index) {
    if (m_model == nullptr || !index.isValid()) {
        return;
    }
    CHolidayConfig dialog(m_model, index.row(), m_window);
    CModalSeam::ExecDialog(dialog);
}

SPageRefusal CHolidayPage::FormFromWidgets() {
    if (m_model != nullptr) {
        m_holidays.Put(m_model->HolidayTable());
    }
    return {};
}

// The window reports the outcome, as it does for each page of its form:
// a failure names the table in its own box.
CRecordPage::SPageSent CHolidayPage::SendSlots() {
    SPageSent outcome;
    if (m_host.offered && !m_host.offered()) {
        if (m_host.saved) {
            m_host.saved(true);
        }
        return outcome;
    }
    const SSlotSendResult sent = m_holidays.Send();
    outcome.failed = sent.state == ESlotSend::Failed;
    outcome.changed = sent.state == ESlotSend::Sent;
    if (m_host.saved) {
        m_host.saved(!outcome.failed);
    } else if (outcome.failed) {
        Context().ShowLastError(this);
    }
    return outcome;
}

}  // namespace YKConfig
