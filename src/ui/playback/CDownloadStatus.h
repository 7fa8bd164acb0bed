#ifndef KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H
#define KELO_UI_PLAYBACK_CDOWNLOADSTATUS_H

#include <QCoreApplication>
#include <QString>
#include <QList>
#include <QStringList>

#include <vector>

class QAbstractItemView;
class QStandardItem;
class QStandardItemModel;

// The texts of a file's Status cell in every recording download dialog,
// kept once so that the dialogs read alike and translate alike.
class CDownloadStatus {
    Q_DECLARE_TR_FUNCTIONS(CDownloadStatus)

public:
    enum Status { Wait, Downloading, Completed, ManualStop, Exception };

    CDownloadStatus() = delete;

    // The Status cell's data role of the key of a partly written local
    // file, which a later start hands back so that file is continued.
    static constexpr int kResumeKeyRole = 143;
    static constexpr unsigned kNoResumeKey = 0xFFFFFFFFu;

    static QString Text(Status status);
    // The width a cell of `view` needs for the longest of the texts, as its
    // delegate draws them: a state is written long after the columns were
    // fitted to the rows.
    static int WidestCell(const QAbstractItemView& view);
    // Absent and kNoResumeKey both mean the file starts anew.
    static unsigned ResumeKey(const QStandardItem* statusCell);
    static void SetResumeKey(QStandardItem* statusCell, unsigned key);
    // A download state of the file behind the cell, as every download
    // dialog shows it: 22 manual stop, 24 exception (keeping `resumeKey`),
    // 25 downloading, 26 completed; a stopped or completed file has nothing
    // left to continue. Other states leave the cell. True when it changed.
    static bool ApplyState(QStandardItem* statusCell, int state, unsigned resumeKey = kNoResumeKey);
    // The resume pairs of a start: for each cell whose key is set, its
    // position among `cells` and its key.
    static void ResumeLists(const QList<QStandardItem*>& cells, std::vector<unsigned long>& positions,
                            std::vector<unsigned>& keys);
    // One file's row of a download table: an unticked number in `idColumn`
    // and read-only `texts` from `firstColumn` on, the last one its status.
    static void SetFileRow(QStandardItemModel* model, int row, int idColumn, int firstColumn, const QStringList& texts);
};

#endif
