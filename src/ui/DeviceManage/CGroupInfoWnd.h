#ifndef KELO_UI_CGROUPINFOWND_H
#define KELO_UI_CGROUPINFOWND_H

#include "Public/Dialog/CInputInfoDlg.h"

class QKeyEvent;

// Asks for the name of a new group, or a new name for a group or a camera.
// Accepted: the caller uses GetName(). Rejected (Cancel, or the name left
// as it was): the caller changes nothing. A group name must not belong to
// another group; cameras may share names.
class CGroupInfoWnd : public CInputInfoDlg {
    Q_OBJECT

public:
    enum ItemType { GroupItem = 0, StreamItem = 1 };

    CGroupInfoWnd(QWidget* parent, ItemType type);

    // Also the name that, entered again, changes nothing.
    void SetName(QString name) override;

public slots:
    void OnSaveData();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refuse(const QString& text);

    QString m_strOldName;
    ItemType m_eItemType;
};

#endif
