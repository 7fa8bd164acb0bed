/*
 * Shows a vector of flags as check rows and writes the ticks back into it. SetLinkData builds the
 * rows and stores in each one the index of its flag; ClickOkBtn has SaveLinkData write through
 * those indexes and then accepts the dialog. The vector is held by pointer, not copied, so it must
 * stay alive until the dialog is done with it.
 */
#include "common/CLinkageUI.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/Table/CTableView.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_LinkCopyUI.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kLinkageWidth = 340;
constexpr int kLinkageHeight = 400;

}  // namespace

CLinkageUI::CLinkageUI(EnumLinkType type, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_LinkCopyUI>()), m_eType(type) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The frame's own handling would accept before the rows are taken.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        confirm->disconnect(SIGNAL(clicked()));
        connect(confirm, &QPushButton::clicked, this, &CLinkageUI::ClickOkBtn);
    }
    SetShowCancelBtn(true);
    SetBottomFixLocation(true);
    // QObject::tr looks the text up in QObject's context, whereas the titles below use this
    // class's own, so the translations are filed in two places.
    SetConfirmBtnText(QObject::tr("Apply"));
    SetFixedSizeWithMargin(kLinkageWidth, kLinkageHeight);
    SetTitle(TitleOfLinkType(type));
    m_ui->m_pTableView->SetHeaderLabel(0, QObject::tr("Select All"));
    m_ui->m_pTableView->SetHeaderCheckState(0, false);
    // The copy dialog uses the same form and fills this label with its source; this dialog puts no
    // text there.
    m_ui->m_pLabelInfo->hide();
}

// Defined here because unique_ptr needs the complete Ui_LinkCopyUI to delete it, and the header
// only declares that class.
CLinkageUI::~CLinkageUI() = default;

QString CLinkageUI::TitleOfLinkType(EnumLinkType type) {
    switch (type) {
        case LINK_TYPE_ZONE:
            return tr("Defence Area Linkage");
        case LINK_TYPE_SUBSYSTEM:
            return tr("Subsystem Linkage");
        case LINK_TYPE_KEYBOARD:
            return tr("Keyboard Linkage");
        case LINK_TYPE_KEYBOARD_USER:
            return tr("Keyboard User Linkage");
    }
    // Reached only with a value outside the four cases.
    return QString();
}

// Names a single element, to which SetLinkData adds the number; TitleOfLinkType names the whole
// dialog.
QString CLinkageUI::NameOfLinkType(EnumLinkType type) {
    switch (type) {
        case LINK_TYPE_ZONE:
            return tr("Defence Area");
        case LINK_TYPE_SUBSYSTEM:
            return tr("Subsystem");
        case LINK_TYPE_KEYBOARD:
            return tr("Keyboard");
        case LINK_TYPE_KEYBOARD_USER:
            return tr("Keyboard User");
    }
    return QString();
}

CTableView* CLinkageUI::Table() const { return m_ui->m_pTableView; }

// Null flags leave the table empty and turn SaveLinkData into a no-op.
void CLinkageUI::SetLinkData(std::vector<bool>* flags, int leftOut) {
    m_pFlags = flags;
    if (leftOut != -1) {
        m_iLeftOut = leftOut;
    }
    CTableView* table = m_ui->m_pTableView;
    // Clearing first lets a second call replace the rows instead of adding to them.
    table->Clear();
    if (flags == nullptr) {
        return;
    }
    const QString name = NameOfLinkType(m_eType);
    for (size_t i = 0; i < flags->size(); ++i) {
        // From here on row and index can differ: five flags with element 2 left out give rows 0 to
        // 3 for the indexes 0, 1, 3 and 4. That is why each row stores its index.
        if (static_cast<int>(i) == m_iLeftOut) {
            continue;
        }
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, name + QLatin1Char(' ') + QString::number(i + 1));
        table->SetCheckState(row, 0, (*flags)[i]);
        table->SetUserDefineData(row, 0, static_cast<int>(i), Qt::UserRole);
    }
}

// Writes only the elements that have a row, so the flag of the one left out keeps its value.
void CLinkageUI::SaveLinkData() {
    if (m_pFlags == nullptr) {
        return;
    }
    CTableView* table = m_ui->m_pTableView;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        bool ok = false;
        const int element = table->GetUserDefineData(row, 0, Qt::UserRole).toInt(&ok);
        // The size is checked again because the caller's vector may have shrunk since the rows
        // were built.
        if (!ok || element < 0 || static_cast<size_t>(element) >= m_pFlags->size()) {
            continue;
        }
        (*m_pFlags)[static_cast<size_t>(element)] = table->GetCheckState(row, 0) != Qt::Unchecked;
    }
}

void CLinkageUI::ClickOkBtn() {
    SaveLinkData();
    accept();
}

}  // namespace YKConfig
