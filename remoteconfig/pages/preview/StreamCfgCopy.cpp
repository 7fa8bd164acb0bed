/*
 * Lists channels with a check box on each row and hands back the channel numbers of the checked
 * rows. A caller fills the table with AddChannelsToTable, may then preset checks with
 * SetSeletectedChannels, runs the dialog and reads GetSelectedCameraRows. The table itself is the
 * only store, each row carrying its channel number as user data, so presetting checks has an
 * effect only after the rows are there.
 */
#include "preview/StreamCfgCopy.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "CLabelLeft.h"
#include "Public/Table/CTableView.h"
#include "preview/StreamCfgCopyRows.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_StreamCfgCopy.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kCopyPickerWidth = 390;
constexpr int kCopyPickerHeight = 318;

}  // namespace

StreamCfgCopy::StreamCfgCopy(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_StreamCfgCopyDlg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(kCopyPickerWidth, kCopyPickerHeight);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    m_ui->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_ui->m_ptableWidgetStream->SetHeaderCheckState(0, false);
    // "Save" only accepts: the frame's own confirm handling is replaced.
    auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    if (confirm != nullptr) {
        // A null receiver and method drop every connection of this signal, so this has to come
        // before the connect below or it would remove that one too.
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &StreamCfgCopy::SlotSettings);
    }
}

StreamCfgCopy::~StreamCfgCopy() = default;

void StreamCfgCopy::AddChannelsToTable(std::vector<int> analogChannels, std::vector<int> ipChannels, int currentChannel,
                                       int firstIpChannel) {
    CTableView* table = m_ui->m_ptableWidgetStream;
    table->Clear();
    for (const auto& row : StreamCfgCopyRows::Rows(analogChannels, ipChannels, currentChannel, firstIpChannel)) {
        const int at = table->AddBottomLevelItem();
        table->SetText(at, 0, row.text);
        table->SetCheckState(at, 0, false);
        // The number is stored beside the text because the two differ for IP rows: with a first IP
        // channel of 33, channel 34 reads "IP Channel 2" but returns 34.
        table->SetUserDefineData(at, 0, row.channel, Qt::UserRole);
    }
}

std::vector<int> StreamCfgCopy::GetSelectedCameraRows() const {
    const CTableView* table = m_ui->m_ptableWidgetStream;
    std::vector<int> channels;
    const int rows = table->model() != nullptr ? table->model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = table->SetIndex(row, 0);
        // A missing check state converts to 0, which is Qt::Unchecked, so such a row counts as not
        // chosen.
        if (index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked) {
            channels.push_back(static_cast<int>(index.data(Qt::UserRole).toUInt()));
        }
    }
    return channels;
}

void StreamCfgCopy::SetSeletectedChannels(std::vector<int> channels) {
    CTableView* table = m_ui->m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const int channel = static_cast<int>(table->GetUserDefineData(row, 0, Qt::UserRole).toUInt());
        // A given channel without a row, such as the one being edited, is passed over.
        table->SetCheckState(row, 0, std::find(channels.begin(), channels.end(), channel) != channels.end());
    }
}

void StreamCfgCopy::SlotSettings() { accept(); }

}  // namespace YKConfig
