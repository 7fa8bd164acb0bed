/*
 * Fills a six-column table with one window's tags and turns clicks in its button cells into play,
 * delete and rename requests. A row keeps its tag's time under kTimeRole, and that time is what
 * identifies the tag to the remote playback. A deletion or a new name reaches the table only after
 * the remote reported success. Renaming takes two steps: the click stores the time and the row,
 * then the name dialog's signal brings the text to OnAddTag.
 */
#include "playback/CPlaybackEditTag.h"

#include <QDateTime>
#include <QIcon>
#include <QStandardItem>
#include <QStandardItemModel>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/TableItemRoles.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ui_CPlaybackEditTagClass.h"

using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;

namespace {

const char* const kEditTagTimeFormat = "yyyy-MM-dd hh:mm:ss";

QStandardItem* EditTagCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// The value under TableRole::Button sets these cells apart from the plain text ones; their text
// stays empty and the icon carries the meaning.
QStandardItem* EditTagButtonCell(const char* icon) {
    auto* item = EditTagCell(QString());
    item->setIcon(QIcon(icon));
    item->setData(1, TableRole::Button);
    return item;
}

}  // namespace

CPlaybackEditTag::CPlaybackEditTag(CPlayBackWidgetPrivate* pPrivate, int nWndIndex, QWidget* parent)
    : CBaseDialog(parent, true, false, true, false, true),
      ui(std::make_unique<KeloUiForMac::Ui_CPlaybackEditTagClass>()),
      m_pPlaybackPrivate(pPrivate),
      m_nWndIndex(nWndIndex) {
    SetShowCloseBtn(true);
    ui->setupUi(GetSetUpUiWidget());
    // Parented to the view, which owns it from here on, because setModel() does not take
    // ownership.
    m_pModel = new QStandardItemModel(0, 6, ui->m_pViewLog);
    m_pModel->setHorizontalHeaderLabels(
        {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Edit"), tr("Delete"), tr("Location")});
    ui->m_pViewLog->setModel(m_pModel);
    ui->m_pViewLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {60, 190, 140, 70, 70, 70};
    for (int column = 0; column < 6; ++column) {
        ui->m_pViewLog->setColumnWidth(column, widths[column]);
    }
    ui->m_pViewLog->SetOpenMouseState(true);
    resize(650, 600);
    // value() gives an empty list for a window without an entry, so the table then starts with no
    // rows.
    const std::vector<CPlaybackFile*> tags = pPrivate->m_mapTagFiles.value(static_cast<unsigned>(nWndIndex));
    for (size_t row = 0; row < tags.size(); ++row) {
        InsertLabelFile(static_cast<int>(row), tags[row]);
    }
    connect(ui->m_pViewLog, &CTableView::ClickedBtn, this, &CPlaybackEditTag::OnClickAction);
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

void CPlaybackEditTag::InsertLabelFile(int nRow, CPlaybackFile* tag) {
    if (tag == nullptr) {
        return;
    }
    auto* time = EditTagCell(QDateTime::fromSecsSinceEpoch(tag->GetBegTime()).toString(kEditTagTimeFormat));
    // The number is kept beside the text because the click handler needs the time itself, not its
    // formatted form.
    time->setData(static_cast<qlonglong>(tag->GetBegTime()), kTimeRole);
    auto* location = EditTagButtonCell(":/images/MainView/Preview/playback.png");
    // Playing starts kPlayMarginSeconds ahead of the tag: a tag at second 1000 stores 970 here,
    // while its time cell keeps 1000.
    location->setData(static_cast<qlonglong>(tag->GetBegTime() - kPlayMarginSeconds), kTimeRole);
    const QList<QStandardItem*> row{EditTagCell(QString()),
                                    EditTagCell(qKelo7310::ConvertToUnicode(tag->GetFileName().c_str(), false)),
                                    time,
                                    EditTagButtonCell(":/images/Playback/Edit.png"),
                                    EditTagButtonCell(":/images/Playback/Delete.png"),
                                    location};
    // The clamp keeps the row insertable: with three rows, 9 becomes 3 and appends, and -1 becomes
    // 0.
    const int at = std::min(std::max(nRow, 0), m_pModel->rowCount());
    m_pModel->insertRow(at, row);
    // The index cell was created empty; numbering from the new row fills it and moves the later
    // numbers up by one.
    UpdateTagIndex(at);
}

void CPlaybackEditTag::InsertLabelFile(CPlaybackFile* tag) {
    const std::vector<CPlaybackFile*> tags =
        m_pPlaybackPrivate->m_mapTagFiles.value(static_cast<unsigned>(m_nWndIndex));
    for (size_t n = 0; n < tags.size(); ++n) {
        // Compares pointers, so the tag must be the very object held in the page's list.
        if (tags[n] == tag) {
            InsertLabelFile(static_cast<int>(n), tag);
            return;
        }
    }
}

// Rows before fromRow keep their numbers, since an insertion or removal shifts just the rows
// behind it. Row 0 shows 1.
void CPlaybackEditTag::UpdateTagIndex(int fromRow) {
    for (int row = std::max(fromRow, 0); row < m_pModel->rowCount(); ++row) {
        m_pModel->item(row, ColumnIndex)->setText(QString::number(row + 1));
    }
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const int row = index.row();
    QStandardItem* time = m_pModel->item(row, ColumnTime);
    if (time == nullptr) {
        return;
    }
    // Read from the time cell whichever column was clicked, as the location cell holds the earlier
    // play position under the same role.
    const long tagTime = static_cast<long>(time->data(kTimeRole).toLongLong());
    switch (index.column()) {
        case ColumnLocation:
            emit SignalSetPlaybackTime(m_nWndIndex, static_cast<time_t>(index.data(kTimeRole).toLongLong()));
            break;
        case ColumnDelete: {
            CPlaybackRemote* remote = m_pPlaybackPrivate->GetPlaybackRemote(m_nWndIndex);
            if (remote == nullptr) {
                return;
            }
            // Checked before the question is asked, so the user is not made to confirm a deletion
            // that would be refused.
            if (remote->GetDownloader().IsDownloading()) {
                CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                    tr("Please stop download tag first."), this, false);
                return;
            }
            if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete the tag?"),
                                              this) != 1) {
                return;
            }
            // The row goes only when the remote deleted the tag. SignalDeleteTag then carries the
            // row the tag had before removal, which is its place in the window's list.
            if (remote->DeleteLabelFiles(tagTime)) {
                m_pModel->removeRow(row);
                UpdateTagIndex(row);
                emit SignalDeleteTag(row);
            }
            break;
        }
        case ColumnEdit: {
            // OnAddTag receives nothing but the new name, so the tag's time and row are left in
            // members for it.
            m_tmEditTag = static_cast<unsigned>(tagTime);
            m_nEditRow = row;
            CLineEditDialog dialog(this);
            dialog.SetTagTime(time->text());
            dialog.SetInputText(m_pModel->item(row, ColumnName)->text());
            connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnAddTag);
            // OnAddTag runs from the dialog's save signal inside this call, while m_nEditRow is
            // still set.
            CModalSeam::ExecDialog(dialog);
            // Back to -1, so that a later OnAddTag without an edit click falls back to the view's
            // current row.
            m_nEditRow = -1;
            break;
        }
        default:
            break;
    }
}

void CPlaybackEditTag::OnAddTag(const QString& name) {
    CPlaybackRemote* remote = m_pPlaybackPrivate->GetPlaybackRemote(m_nWndIndex);
    if (remote == nullptr) {
        return;
    }
    // The remote finds the tag by its time. When it refuses, the old name stays in the table.
    if (!remote->ModifyLabelFile(qKelo7310::ConvertFromUnicodeQString(name, false), static_cast<long>(m_tmEditTag))) {
        return;
    }
    // The row whose Edit button opened the name dialog: the view's current
    // row need not be it when the click came another way.
    const int row = m_nEditRow >= 0 ? m_nEditRow : ui->m_pViewLog->currentIndex().row();
    // item() returns null for a row outside the model, such as the -1 of a view without a current
    // row.
    if (QStandardItem* cell = m_pModel->item(row, ColumnName)) {
        cell->setText(name);
    }
}
