#include "zhv/CZHVPage.h"

#include <QPushButton>

#include "CDevConfigUnify.h"

namespace YKConfig {

namespace {

const int kZHVSendFailed = -1;

}  // namespace

CZHVPage::CZHVPage(QWidget* parent) : CRecordPage(parent, false, false, false, false, true) {}

CZHVPage::~CZHVPage() = default;

void CZHVPage::SetApplyButton(QPushButton* apply) {
    m_apply = apply;
    connect(apply, &QPushButton::clicked, this, &CRecordPage::Save);
}

bool CZHVPage::ShowWnd() {
    if (m_visited) {
        if (AnySlotRead()) {
            ShowForm();
        }
        return LastVisitRead();
    }
    // Before the window has its login (made, or prepared for the next
    // showing) there is nothing to read yet: the showing's first visit
    // still comes.
    const CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || hub->GetUserID() < 0) {
        return false;
    }
    m_visited = true;
    return CRecordPage::ShowWnd();
}

CRecordPage::SPageSent CZHVPage::Kept(const SSlotSendResult& sent) {
    if (sent.state == ESlotSend::Sent) {
        m_saveResult = 0;
        m_sentOnce = true;
    } else if (sent.state != ESlotSend::Unchanged) {
        m_saveResult = kZHVSendFailed;
    }
    SPageSent outcome;
    outcome.changed = sent.state == ESlotSend::Sent;
    if (m_saveResult != 0) {
        Context().Inform(this, tr("Saving failed."));
        outcome.failed = true;
    }
    return outcome;
}

bool CZHVPage::CheckForm() {
    const SPageRefusal refusal = FormFromWidgets();
    if (refusal.Refused() && !refusal.shown) {
        Context().TipAt(this, refusal.field, refusal.message, refusal.focus);
    }
    return !refusal.Refused();
}

}  // namespace YKConfig
