#include "event/CHolidayPage.h"

#include <cstring>
#include <new>
#include <vector>

#include <QHeaderView>
#include <QModelIndex>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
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

bool CHolidayPage::Read() {
    if (m_model == nullptr) {
        m_model = new (std::nothrow) CHolidayTempModel(m_window);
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
    }
    std::vector<unsigned char> table(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
    CDevConfigUnify* hub = m_context.Hub();
    m_read = hub != nullptr && hub->GetConfig(kHolidaysId, table.data(), 0) != 0;
    if (m_read) {
        std::memcpy(m_model->GetHolidayParmCfgPtr(), table.data(), table.size());
    } else if (hub != nullptr) {
        m_context.ShowLastErrorOf(m_window, tr("holiday parameters"), true);
    }
    m_apply->setEnabled(m_read);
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
    CDevConfigUnify* hub = m_context.Hub();
    if (!offered || m_model == nullptr || !m_read || hub == nullptr) {
        return std::nullopt;
    }
    hub->SetConfig(kHolidaysId, m_model->GetHolidayParmCfgPtr());
    if (hub->Changed(kHolidaysId) == 0) {
        return std::nullopt;
    }
    return hub->UpdateToDevice(kHolidaysId);
}

}  // namespace YKConfig
