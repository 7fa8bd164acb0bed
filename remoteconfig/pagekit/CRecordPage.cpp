#include "CRecordPage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "Message/CBusinessInterfaceMgr.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

CRecordPage::CRecordPage(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                         bool keepTexts)
    : CBaseDlgWithBusiness(parent, bottomVisible, okVisible, cancelVisible, leftVisible, keepTexts) {
    LetNumbersStand(this);
}

CRecordPage::CRecordPage(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                         bool keepTexts, SKeepFrame keep)
    : CBaseDlgWithBusiness(parent, bottomVisible, okVisible, cancelVisible, leftVisible, keepTexts, keep) {
    LetNumbersStand(this);
}

CRecordPage::~CRecordPage() = default;

void CRecordPage::SetPageContext(const CPageContext& context) {
    m_context = context;
    CRecordPage::SetDevConfigUnify(context.Hub());
}

void CRecordPage::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
    for (const auto& slot : m_slots) {
        slot->Bind(hub);
    }
}

QPushButton* CRecordPage::ApplyButton() { return ConfirmButtonOf(this); }

bool CRecordPage::AnySlotRead() const {
    for (const auto& slot : m_slots) {
        if (slot->WasRead()) {
            return true;
        }
    }
    return false;
}

void CRecordPage::ForgetSlots() {
    for (const auto& slot : m_slots) {
        slot->Clear();
    }
    m_lastVisitRead = false;
    UpdateApply();
}

std::vector<int> CRecordPage::SlotConfigIds() const {
    std::vector<int> ids;
    for (const auto& slot : m_slots) {
        if (slot->Wanted()) {
            ids.push_back(slot->ConfigId());
        }
    }
    return ids;
}

void CRecordPage::PointSlots(int channel) {
    for (const auto& slot : m_slots) {
        slot->Point(m_pDevConfigUnify, channel);
    }
}

void CRecordPage::UpdateApply() {
    if (QPushButton* apply = ApplyButton()) {
        apply->setEnabled(HoldsRecords());
    }
}

bool CRecordPage::ShowWnd() {
    m_lastVisitRead = false;
    if (m_pDevConfigUnify == nullptr) {
        UpdateApply();
        return false;
    }
    bool all = true;
    bool failed = false;
    bool lacking = false;
    // Each text is taken as its read fails, before a later read replaces
    // the error pair; the box follows what the page could show.
    const QString failuresTitle = ReadFailuresTitle();
    const bool gathered = !failuresTitle.isEmpty();
    QStringList failures;
    for (const auto& slot : m_slots) {
        if (!slot->Wanted()) {
            continue;
        }
        const SSlotReadResult read = slot->Read();
        if (read.ok()) {
            continue;
        }
        all = false;
        // One message for the visit, however many slots failed: the error
        // pair is the first failure's, shown before a later read replaces it.
        if (read.state == ESlotRead::NotSupported && !ReportsLackingAsFailure()) {
            lacking = true;
            if (!DisablesWhenLacking()) {
                TellLacking(slot->ConfigId());
            }
        } else if (gathered) {
            failed = true;
            const QString name = ReadFailureNameOf(slot->ConfigId());
            failures << (read.errorless ? FailureTextOf(name, true) : m_context.LastErrorTextOf(this, name, true));
        } else if (!failed) {
            failed = true;
            const QString text = ReadFailureTextOf(slot->ConfigId());
            const QString name = ReadFailureNameOf(slot->ConfigId());
            // A read that gave up before asking the device recorded no
            // error: the thread's pair is another call's, so none is named.
            if (read.errorless && !text.isEmpty()) {
                m_context.Inform(ReportParent(), text, CBusinessInterfaceMgr::tr("Error"));
            } else if (read.errorless && !name.isEmpty()) {
                m_context.InformFailureOf(ReportParent(), name, true);
            } else if (!text.isEmpty()) {
                m_context.ShowLastError(ReportParent(), text);
            } else if (name.isEmpty()) {
                m_context.ShowLastError(ReportParent());
            } else {
                m_context.ShowLastErrorOf(ReportParent(), name, true);
            }
        }
    }
    if (lacking && !failed && DisablesWhenLacking()) {
        if (!m_notSupported.isEmpty()) {
            m_context.Inform(this, m_notSupported);
        }
        setEnabled(false);
    }
    // A page read in part shows it all: the slots never read show their
    // zeros but are never sent, while a read slot's edits must start from
    // the device's bytes, not from empty widgets.
    if (AnySlotRead()) {
        ShowForm();
        // What the form shows now is the device's: a value there outside
        // its field's range is refused only once the operator changes it.
        MarkFieldsShown(this);
    }
    // The form may have made or armed its fields just now.
    ExplainRefusedKeysBelow(this);
    LetNumbersStand(this);
    m_context.InformAll(this, failures, failuresTitle);
    m_lastVisitRead = all;
    UpdateApply();
    return all;
}

void CRecordPage::Save() {
    if (m_pDevConfigUnify == nullptr || !HoldsRecords()) {
        return;
    }
    SPageRefusal refusal = FormFromWidgets();
    // The page's own checks speak first, in their order and words; a
    // number the operator typed that they let through and its field does
    // not hold whole is refused with the field's range, as no record holds
    // more than was typed.
    if (!refusal.Refused()) {
        if (QLineEdit* field = FieldOutOfRange(this)) {
            refusal.field = field;
            refusal.message = RefusedKeyText(field, QString());
        }
    }
    if (refusal.Refused()) {
        if (!refusal.shown) {
            m_context.TipAt(this, refusal.field, refusal.message, refusal.focus);
        }
        return;
    }
    const SPageSent sent = SendSlots();
    if (sent.failed) {
        return;
    }
    if (AfterSend(sent.changed)) {
        return;
    }
    if (sent.reboot) {
        m_context.AskReboot(this, RebootQuestion());
    }
}

CRecordPage::SPageSent CRecordPage::SendSlots() {
    SPageSent outcome;
    for (const auto& slot : m_slots) {
        if (!slot->Wanted()) {
            continue;
        }
        const SSlotSendResult sent = slot->Send(SendsUnchanged());
        if (sent.state == ESlotSend::Failed) {
            // What was typed stays, and the hub keeps the edit: the next
            // save sends again.
            TellSaveFailed(slot->ConfigId());
            outcome.failed = true;
            return outcome;
        }
        outcome.changed = outcome.changed || sent.state == ESlotSend::Sent;
        if (sent.state == ESlotSend::Sent && slot->NeedsReboot()) {
            outcome.reboot = true;
        }
    }
    return outcome;
}

void CRecordPage::TellSaveFailed(int configId) {
    const QString name = SaveFailureNameOf(configId);
    if (name.isEmpty()) {
        m_context.ShowLastError(ReportParent());
    } else {
        m_context.ShowLastErrorOf(ReportParent(), name, false);
    }
}

void CRecordPage::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        Save();
        e->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(e);
}

}  // namespace YKConfig
