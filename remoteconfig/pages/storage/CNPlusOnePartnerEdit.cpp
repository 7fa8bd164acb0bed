#include "storage/CNPlusOnePartnerEdit.h"

#include <cstring>
#include <utility>

#include <QLineEdit>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/Table/CTableView.h"
#include "RaidOperator.h"
#include "storage/CNPlusOneRules.h"

namespace YKConfig {

namespace {

using Rules = CNPlusOneRules;

}  // namespace

CNPlusOnePartnerEdit::CNPlusOnePartnerEdit(QWidget* dialog, QLineEdit* address, CTableView* table, int addressColumn,
                                           bool backupMachine, SHooks hooks)
    : m_dialog(dialog),
      m_address(address),
      m_table(table),
      m_addressColumn(addressColumn),
      m_backupMachine(backupMachine),
      m_hooks(std::move(hooks)) {}

bool CNPlusOnePartnerEdit::Run(const CPageContext& context, int operation) {
    if (operation == Rules::kDeleteAll) {
        m_result = 0;
        DeleteMachine(context, 1);
        return m_result == 0;
    }
    const QString address = m_address->text().trimmed();
    const Rules::ERefusal refusal = Rules::CheckAddress(address);
    if (refusal != Rules::ERefusal::None) {
        context.TipAt(m_dialog, m_address, Rules::RefusalText(refusal),
                      !m_backupMachine || refusal == Rules::ERefusal::EmptyAddress);
        return false;
    }
    QStringList shown;
    for (int row = 0; row < m_table->GetRowCount(); ++row) {
        shown << m_table->GetText(row, m_addressColumn);
    }
    m_listed = Rules::Listed(address, shown);
    if (m_hooks.moreChecks && !m_hooks.moreChecks(operation)) {
        return false;
    }
    m_result = 0;
    if (operation == Rules::kAddWorking) {
        AddMachine(context, 1);
    } else if (operation == Rules::kAddStandby) {
        AddMachine(context, 0);
    } else if (operation == Rules::kDeleteOne) {
        DeleteMachine(context, 0);
    }
    return m_result == 0;
}

int CNPlusOnePartnerEdit::AddMachine(const CPageContext& context, int addWorking) {
    if (m_listed) {
        context.TipAt(m_dialog, m_address, Rules::RefusalText(Rules::ERefusal::Listed), false);
        m_result = -1;
        return m_result;
    }
    if (addWorking == 0 && m_hooks.standbyKnown && m_hooks.standbyKnown()) {
        context.Inform(m_dialog, Rules::RefusalText(Rules::ERefusal::OneBackupOnly));
        m_result = -1;
        return m_result;
    }
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block = m_hooks.addBlock(addWorking != 0);
    return Send(context, block, true);
}

int CNPlusOnePartnerEdit::DeleteMachine(const CPageContext& context, int all) {
    // The N+1 dialog hides its table in work mode, which then lists nothing
    // to check the address against; the backup machine's table is always
    // there.
    const bool checked = m_backupMachine || !m_table->isHidden();
    if (!m_listed && all != 1 && checked) {
        context.TipAt(m_dialog, m_address, Rules::RefusalText(Rules::ERefusal::NotListed), false);
        m_result = -1;
        return m_result;
    }
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM block =
        Rules::DeleteBlock(all == 1 ? QString() : m_address->text().trimmed(), all == 1);
    return Send(context, block, false);
}

int CNPlusOnePartnerEdit::Send(const CPageContext& context, NET_DVR_N_PLUS_ONE_DEVICE_PARAM& block, bool add) {
    CDevConfigUnify* hub = context.Hub();
    RaidOperator* raid = hub != nullptr ? hub->GetRaidOperatorPtr() : nullptr;
    m_result = raid == nullptr ? -1 : add ? raid->AddSpareMachine(&block) : raid->DeleteSpareMachine(&block);
    // A password in the block goes no further than the device.
    std::memset(&block, 0, sizeof(block));
    if (m_result != 0 || !m_backupMachine) {
        context.Inform(m_dialog, ResultText(m_result));
    }
    return m_result;
}

QString CNPlusOnePartnerEdit::ResultText(int code) const { return Rules::ResultText(code, m_backupMachine); }

}  // namespace YKConfig
