#ifndef KELO_UI_PUBLIC_INFORMATION_CSNAPSHOTINFOWND_H
#define KELO_UI_PUBLIC_INFORMATION_CSNAPSHOTINFOWND_H

#include "Public/Information/CInformationDlg.h"

KELO_WIDGET_NS_BEGIN

// The notice of a snapshot just taken: the picture over a link to its
// folder. A double click opens the picture in the snapshot preview. One
// window per process, apart from the text notice's.
class CSnapshotInfoWnd : public CInformationDlg {
    Q_OBJECT

public:
    explicit CSnapshotInfoWnd(QWidget* parent);

    static void ShowInformationAtScreenRightBottom(const QString& path, QWidget* widget);
    // The shared snapshot notice; null before the first one or once it was
    // deleted.
    static CSnapshotInfoWnd* SharedNotice();

    void SetFilePath(const QString& path);
    QString GetFilePath() const { return m_path; }

    // Shown in place of a picture file that is missing.
    static constexpr const char* kMissingPicture = ":/images/Import/importStream.png";

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_path;
};

KELO_WIDGET_NS_END

#endif
