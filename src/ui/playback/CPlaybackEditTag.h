#ifndef KELO_UI_PLAYBACK_CPLAYBACKEDITTAG_H
#define KELO_UI_PLAYBACK_CPLAYBACKEDITTAG_H

#include <QString>

#include <ctime>
#include <memory>

#include "Public/Dialog/CBaseDialog.h"

class CPlayBackWidgetPrivate;
class QModelIndex;
class QStandardItemModel;

namespace Kelo7310 {
class CPlaybackFile;
}

namespace KeloUiForMac {
class Ui_CPlaybackEditTagClass;
}

// The tags of one playback window in a table: renamed, deleted or played
// from, row by row. Rows follow the window's tag list in the page data by
// position; the window inserts and removes rows as tags come and go.
// GUI thread only; the device requests block until the device answers.
class CPlaybackEditTag : public CBaseDialog {
    Q_OBJECT

public:
    enum Column { ColumnIndex = 0, ColumnName, ColumnTime, ColumnEdit, ColumnDelete, ColumnLocation };
    static constexpr int kPlayMarginSeconds = 30;
    // The tag's time in the "Tag Time" cell, where to play from in the
    // "Location" cell.
    static constexpr int kTimeRole = 33;

    CPlaybackEditTag(CPlayBackWidgetPrivate* pPrivate, int nWndIndex, QWidget* parent);
    ~CPlaybackEditTag() override;

    void InsertLabelFile(int nRow, Kelo7310::CPlaybackFile* tag);
    // At the tag's place in the window's list; nothing for a tag not there.
    void InsertLabelFile(Kelo7310::CPlaybackFile* tag);
    void UpdateTagIndex(int fromRow);
    QStandardItemModel* Model() const { return m_pModel; }

signals:
    void SignalDeleteTag(int row);
    void SignalSetPlaybackTime(int window, time_t time);

public slots:
    void OnClickAction(const QModelIndex& index);
    void OnAddTag(const QString& name);

private:
    std::unique_ptr<KeloUiForMac::Ui_CPlaybackEditTagClass> ui;
    CPlayBackWidgetPrivate* m_pPlaybackPrivate = nullptr;
    int m_nWndIndex = 0;
    QStandardItemModel* m_pModel = nullptr;
    unsigned m_tmEditTag = 0;
    // The row being renamed; the name goes there when the device took it.
    int m_nEditRow = -1;
};

#endif
