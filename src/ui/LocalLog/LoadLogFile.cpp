/*
 * Shows a log export file in one of two tables. A new current item in the path box, also one put
 * there by a drop, leads to OnComboBoxChanged(), which checks the root element and finds the kind
 * of log. LoadLocalLog() or LoadRemoteLog() then reads the file a second time through
 * LoadLogFileRows() and fills its table. The name arrays tie the XML to the columns.
 */
#include "LocalLog/LoadLogFile.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QXmlStreamReader>

#include "LocalLog/CLogSearchThread.h"
#include "LocalLog/LocalLogLink.h"
#include "Public/CModalSeam.h"
#include "Public/GuiUtility.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/TableItemRoles.h"
#include "ui_CLoadLogFileUi.h"

namespace {

// A name's index is the column its text goes to, so the order must match CLogSearchThread::Column,
// with Action at 6 and Notation at 7. The last name also ends a row, so it has to be the last
// child of a Log in the file.
const char* const kLocalLogNames[] = {"ID",         "OperationTime", "Contents", "UserName",
                                      "ServerName", "ChannelName",   "Action",   "Notation"};
const char* const kRemoteLogNames[] = {
    "ID",          "OperationTime", "MajorType", "MinorType", "RemoteOperator", "LocalOperator", "RemoteHostAddress",
    "ChannelName", "Description"};

// The link attributes of an Action element; a key that is missing stands
// for no file, one that is no number reads as 0.
void LoadLogFileReadLink(const QXmlStreamAttributes& attributes, CTreeViewItem* row) {
    unsigned clip = 0xFFFFFFFFu;
    unsigned capture = 0xFFFFFFFFu;
    QString pixmap;
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == QLatin1String("ClipFileLsh")) {
            clip = attribute.value().toString().toUInt();
        } else if (attribute.name() == QLatin1String("CaptureLsh")) {
            capture = attribute.value().toString().toUInt();
        } else if (attribute.name() == QLatin1String("Pixmap")) {
            pixmap = attribute.value().toString();
        }
    }
    // Without a picture name the cell stays plain: no button and no keys, even when a key
    // attribute was read.
    if (pixmap.isEmpty()) {
        return;
    }
    row->SetData(CLogSearchThread::ColumnAction, Qt::DecorationRole, QIcon(pixmap));
    row->SetData(CLogSearchThread::ColumnAction, TableRole::Button, true);
    row->SetData(CLogSearchThread::ColumnAction, TableRole::ClipFileKey, clip);
    row->SetData(CLogSearchThread::ColumnAction, TableRole::SnapshotFileKey, capture);
}

// Reads every Log of the file as a row of `names`' columns, committed at the
// end of the last name's element; a row the file ends (or breaks) in is
// dropped. With `linkColumn` set that column's element is read for its
// link attributes. `alarmLayout` tells whether rows were read before the end
// of AlarmLog.
template <std::size_t N>
QList<CTreeViewItem*> LoadLogFileRows(const QString& path, const char* const (&names)[N], int linkColumn,
                                      bool* alarmLayout) {
    // The rows are bare pointers, so the caller has to hand them on or delete them. A file that
    // cannot be opened gives an empty list, just like one without rows.
    QList<CTreeViewItem*> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "No file to read...";
        return rows;
    }
    const QLatin1String last(names[N - 1]);
    QXmlStreamReader reader(&file);
    bool rowRead = false;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Log")) {
            auto* row = new CTreeViewItem(nullptr);
            bool committed = false;
            while (!committed && !reader.atEnd() && !reader.hasError()) {
                reader.readNext();
                if (reader.isStartElement()) {
                    for (int column = 0; column < static_cast<int>(N); ++column) {
                        if (reader.name() != QLatin1String(names[column])) {
                            continue;
                        }
                        // A linkColumn of -1 matches no column, so every element is then read as
                        // text.
                        if (column == linkColumn) {
                            LoadLogFileReadLink(reader.attributes(), row);
                        } else {
                            // readElementText() leaves the reader on the element's end tag, so for
                            // the last name the test below commits the row in this same pass. A
                            // child element inside the text is a reader error, and the row is
                            // dropped.
                            row->SetData(column, Qt::DisplayRole, reader.readElementText());
                        }
                        break;
                    }
                }
                if (reader.isEndElement() && reader.name() == last && !reader.hasError()) {
                    rows.append(row);
                    committed = true;
                }
            }
            // Without a commit the reader has ended or failed, so the outer loop stops too; the
            // rows before this one are still returned.
            if (!committed) {
                delete row;
            }
            // An AlarmLog that closes with no Log read so far reports false, even if an
            // OperationLog with rows follows it.
            rowRead = true;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("LogTypes")) {
            break;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("AlarmLog") && alarmLayout) {
            *alarmLayout = rowRead;
        }
    }
    return rows;
}

}  // namespace

LoadLogFile::LoadLogFile(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CLoadLogFileUi>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Closing deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetShowCloseBtn(true);
    SetTitle(tr("Log File"));
    setWindowTitle(GetTitle());
    // The base dialog's type with the pop-up bits: a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Tool);

    m_ui->pCBox->SetFileMode(CPathComboBox::ExistingFile);
    m_ui->pCBox->SetPathTitle(tr("Open Log File"));
    m_ui->pCBox->SetFilter("Log Files (*.xml)");

    CTableView* local = m_ui->pViewLog;
    local->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"), tr("Server Name"),
                            tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    // Seven widths for eight columns: Notation starts hidden and is shown only for an alarm file.
    const int localWidths[] = {50, 120, 200, 90, 100, 100, 50};
    for (int column = 0; column < 7; ++column) {
        local->setColumnWidth(column, localWidths[column]);
    }
    local->setColumnHidden(CLogSearchThread::ColumnNotation, true);
    local->SetOpenMouseState(true);
    local->header()->hide();
    m_pLocalFitter = new CColumnFitter(local);

    CTableView* remote = m_ui->m_pViewRemoteLog;
    remote->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"), tr("Remote Operator"),
                             tr("Local Operator"), tr("Remote Host Address"), tr("Channel Name"), tr("Description")});
    const int remoteWidths[] = {50, 120, 60, 80, 100, 85, 90, 90, 100};
    for (int column = 0; column < 9; ++column) {
        remote->setColumnWidth(column, remoteWidths[column]);
    }
    remote->hide();
    m_pRemoteFitter = new CColumnFitter(remote);

    // Drag events over a table arrive at its viewport, so the filter sits there and eventFilter()
    // passes them to the window's handling.
    for (CTableView* table : {local, remote}) {
        table->setAcceptDrops(true);
        table->viewport()->installEventFilter(this);
    }
    setAcceptDrops(true);

    // Clearing the box reports index -1, whose text is empty; the tables are then emptied and
    // nothing is read.
    connect(m_ui->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_ui->pCBox->itemText(index)); });
    connect(local, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
}

LoadLogFile::~LoadLogFile() = default;

void LoadLogFile::OnComboBoxChanged(const QString& path) {
    // Emptied before the file is checked, so no earlier rows remain when it cannot be opened or
    // does not match.
    m_ui->pViewLog->Clear();
    m_ui->m_pViewRemoteLog->Clear();
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "No file to read...";
        return;
    }
    QXmlStreamReader reader(&file);
    bool rootSeen = false;
    bool remote = false;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (!rootSeen) {
            if (!reader.isStartElement()) {
                continue;
            }
            if (reader.name() != QLatin1String("LogTypes")) {
                CModalSeam::ShowMessage(this, CModalSeam::Critical, QObject::tr("Error"), tr("Log File is not match!"));
                return;
            }
            rootSeen = true;
            continue;
        }
        // The first kind name met decides: a file that starts with AlarmLog is local even if a
        // RemoteLog follows.
        if (reader.name() == QLatin1String("RemoteLog")) {
            m_ui->m_plabelLogType->setText(tr("Remote Log"));
            remote = true;
            break;
        }
        if (reader.name() == QLatin1String("AlarmLog") || reader.name() == QLatin1String("OperationLog") ||
            reader.name() == QLatin1String("SystemLog")) {
            m_ui->m_plabelLogType->setText(tr("Local Log"));
            break;
        }
    }
    file.close();
    // A file that is empty or breaks before its first element ends here without a message, with
    // the label and the visible table as they were.
    if (!rootSeen) {
        return;
    }
    // A LogTypes root without a kind element leaves `remote` false and goes to the local table.
    m_ui->pViewLog->setVisible(!remote);
    m_ui->m_pViewRemoteLog->setVisible(remote);
    if (remote) {
        LoadRemoteLog(path);
    } else {
        LoadLocalLog(path);
    }
}

void LoadLogFile::LoadLocalLog(const QString& path) {
    bool alarmLayout = false;
    const QList<CTreeViewItem*> rows =
        LoadLogFileRows(path, kLocalLogNames, CLogSearchThread::ColumnAction, &alarmLayout);
    CTableView* table = m_ui->pViewLog;
    table->header()->show();
    table->AddTopLevelItems(rows);
    // Label and hidden columns are set for both layouts on each load, so an operation log opened
    // after an alarm log gets its server column and "Channel Name" back.
    table->SetHeaderLabel(CLogSearchThread::ColumnChannel, alarmLayout ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(CLogSearchThread::ColumnServer, alarmLayout);
    table->setColumnHidden(CLogSearchThread::ColumnNotation, !alarmLayout);
    table->setColumnWidth(CLogSearchThread::ColumnAction, 50);
    m_pLocalFitter->FitAll();
}

void LoadLogFile::LoadRemoteLog(const QString& path) {
    m_ui->m_pViewRemoteLog->AddTopLevelItems(LoadLogFileRows(path, kRemoteLogNames, -1, nullptr));
    m_pRemoteFitter->FitAll();
}

void LoadLogFile::OnClickAction(const QModelIndex& index) { OpenLocalLogLink(this, index, false); }

// Takes only drags and drops in which GetDragFiles() finds files; everything else goes to the base
// dialog.
bool LoadLogFile::event(QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!qKelo7310::GetDragFiles(enter->mimeData()).isEmpty()) {
            enter->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = qKelo7310::GetDragFiles(drop->mimeData());
        if (!files.isEmpty()) {
            // An item added to the emptied box becomes current, which loads it through
            // OnComboBoxChanged(). Several files are loaded in turn, each replacing the one
            // before: after a drop of a.xml and b.xml, b.xml is shown.
            for (const QString& path : files) {
                m_ui->pCBox->clear();
                m_ui->pCBox->addItem(path);
            }
            drop->acceptProposedAction();
            return true;
        }
    }
    return CBaseDialog::event(event);
}

bool LoadLogFile::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // A true result keeps the event from the table, so a drop there acts like one on the
            // window.
            return LoadLogFile::event(event);
        default:
            return CBaseDialog::eventFilter(watched, event);
    }
}
