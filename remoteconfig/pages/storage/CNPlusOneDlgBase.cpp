#include "storage/CNPlusOneDlgBase.h"

#include <utility>

#include <QComboBox>

#include "CDevConfigUnify.h"
#include "RaidOperator.h"
#include "storage/CNPlusOneListing.h"

namespace YKConfig {

CNPlusOneDlgBase::~CNPlusOneDlgBase() = default;

void CNPlusOneDlgBase::TakePartnerEdit(std::unique_ptr<CNPlusOnePartnerEdit> edit, QComboBox* operations) {
    m_partnerEdit = std::move(edit);
    m_operations = operations;
}

void CNPlusOneDlgBase::MakeListing(bool backupMachine) {
    if (m_pListing == nullptr) {
        m_pListing = new CNPlusOneListing(m_pDevConfigUnify->GetRaidOperatorPtr(), backupMachine, this);
    }
}

void CNPlusOneDlgBase::ListPartners() { m_partners = m_pListing->Run(this); }

void CNPlusOneDlgBase::OnAddDeleteBtnClicked() {
    if (m_partnerEdit->Run(Context(), m_operations->currentData().toInt())) {
        RefreshInfo();
    }
}

int CNPlusOneDlgBase::AddMachine(int addWorking) { return m_partnerEdit->AddMachine(Context(), addWorking); }

int CNPlusOneDlgBase::DeleteMachine(int all) { return m_partnerEdit->DeleteMachine(Context(), all); }

QString CNPlusOneDlgBase::GetErrInfo(int code) const { return m_partnerEdit->ResultText(code); }

}  // namespace YKConfig
