#include "event/CSmartRuleList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ChannelListRules.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"

namespace YKConfig {

CSmartRuleList::CSmartRuleList(EKind kind, QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_kind(kind),
      m_lines(AddSlot<TraversingPlane>(-1, [this] { return m_kind == EKind::Traverse && m_channel >= 0; })),
      m_regions(AddSlot<EnterRegion>(-1, [this] { return m_kind == EKind::Field && m_channel >= 0; })) {
    QWidget* form = GetSetUpUiWidget();
    auto* grid = new QGridLayout(form);
    auto* cameraLabel = new QLabel(tr("Camera"), form);
    m_cameras = new CComboBox(form);
    m_cameras->setObjectName(QStringLiteral("m_pComboBoxCamera"));
    // The camera names arrive with each visit: the combo grows to them.
    m_cameras->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_enabled = new QCheckBox(
        kind == EKind::Traverse ? tr("Enable Line Crossing Detection") : tr("Enable Intrusion Detection"), form);
    m_enabled->setObjectName(QStringLiteral("m_pCheckBoxEnable"));
    // The box tells the device's state; the list changes nothing.
    m_enabled->setEnabled(false);
    m_rules = new CTableView(form);
    m_rules->setObjectName(QStringLiteral("m_pTableRules"));
    m_rules->SetHeaderLabels(CSmartRuleListRules::Columns(kind));
    grid->addWidget(cameraLabel, 0, 0);
    grid->addWidget(m_cameras, 0, 1);
    grid->addWidget(m_enabled, 1, 0, 1, 2);
    grid->addWidget(m_rules, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(m_cameras, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSmartRuleList::OnChangeChannel);
}

CSmartRuleList::~CSmartRuleList() = default;

QString CSmartRuleList::ReadFailureName() const {
    return m_kind == EKind::Traverse ? tr("Line Crossing Detection") : tr("Intrusion Detection");
}

bool CSmartRuleList::ShowWnd() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    const ChannelListRules::List list = ChannelListRules::ReadForHost(*m_pDevConfigUnify);
    // The pair is the failed read's, kept before the reads below replace
    // it. A device that states no IP channel refuses the record too, and
    // lacks no camera by it.
    const uint64_t listError = Context().LastError();
    const bool listUnread = list.unreadGroups != 0 && ChannelListRules::ReadStatesIpChannels(*m_pDevConfigUnify);
    {
        const QSignalBlocker quiet(m_cameras);
        m_cameras->clear();
        for (const ChannelListRules::Item& item : list.items) {
            m_cameras->addItem((item.ip ? tr("IP Channel") : tr("Analog Channel")) + QString::number(item.shown),
                               QVariant(item.channel));
        }
        const int kept = ChannelListRules::IndexOf(list.items, m_channel);
        m_cameras->setCurrentIndex(kept >= 0 ? kept : (list.items.empty() ? -1 : 0));
    }
    const int channel = m_cameras->currentIndex() < 0 ? -1 : m_cameras->currentData().toInt();
    // Another camera's rules are other records: what was read for the
    // last one never stands for this one.
    if (channel != m_channel) {
        m_channel = channel;
        PointSlots(channel);
    }
    if (m_channel < 0) {
        ClearRules();
        if (listUnread) {
            TellListUnread(listError);
        }
        return true;
    }
    const bool read = CRecordPage::ShowWnd();
    if (!read) {
        // The kit told the camera's record, the one failure of the visit.
        ClearRules();
        return false;
    }
    if (listUnread) {
        TellListUnread(listError);
    }
    return true;
}

void CSmartRuleList::TellListUnread(uint64_t error) {
    Context().SetLastError(CYKRemErrorCode::KindOf(error), CYKRemErrorCode::CodeOf(error));
    Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
}

void CSmartRuleList::OnChangeChannel(int index) {
    if (index < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    m_channel = m_cameras->itemData(index).toInt();
    PointSlots(m_channel);
    if (!CRecordPage::ShowWnd()) {
        ClearRules();
    }
}

void CSmartRuleList::ClearRules() {
    m_enabled->setChecked(false);
    m_rules->Clear();
}

void CSmartRuleList::ShowForm() {
    std::vector<QStringList> rows;
    if (m_kind == EKind::Traverse) {
        if (!m_lines.WasRead()) {
            ClearRules();
            return;
        }
        m_enabled->setChecked(CSmartRuleListRules::Enabled(m_lines.Get()));
        rows = CSmartRuleListRules::Rows(m_lines.Get());
    } else {
        if (!m_regions.WasRead()) {
            ClearRules();
            return;
        }
        m_enabled->setChecked(CSmartRuleListRules::Enabled(m_regions.Get()));
        rows = CSmartRuleListRules::Rows(m_regions.Get());
    }
    m_rules->Clear();
    for (const QStringList& cells : rows) {
        const int row = m_rules->AddBottomLevelItem();
        for (int column = 0; column < cells.size(); ++column) {
            m_rules->SetText(row, column, cells.at(column));
        }
    }
}

}  // namespace YKConfig
