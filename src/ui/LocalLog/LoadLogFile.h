#ifndef KELO_UI_LOADLOGFILE_H
#define KELO_UI_LOADLOGFILE_H

#include <QModelIndex>
#include <QString>

#include <memory>

#include "Public/Dialog/CBaseDialog.h"

class CColumnFitter;
class CTableView;

namespace KeloUiForMac {
class Ui_CLoadLogFileUi;
}

// The viewer of log export files: a local log backup in the local table,
// whose rows open their linked clips and snapshots, or a device's log in the
// remote table. Files are chosen in the path box or dropped on the window.
// It deletes itself when closed. Reading follows the export file's rules
// (see LogExportFile.h): the kind element decides the table, every Log is a
// row, committed at the end of its last child.
class LoadLogFile : public CBaseDialog {
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent);
    ~LoadLogFile() override;

    void LoadLocalLog(const QString& path);
    void LoadRemoteLog(const QString& path);

    KeloUiForMac::Ui_CLoadLogFileUi* Form() const { return m_ui.get(); }

public slots:
    void OnComboBoxChanged(const QString& path);
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    // Drags over the tables are the window's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<KeloUiForMac::Ui_CLoadLogFileUi> m_ui;
    // Times, names and texts whole at the program's font.
    CColumnFitter* m_pLocalFitter = nullptr;
    CColumnFitter* m_pRemoteFitter = nullptr;
};

#endif
