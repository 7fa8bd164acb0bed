#ifndef KELO_UI_PUBLIC_TIMELINE_CTIMESLIDERFILTERPOPUP_H
#define KELO_UI_PUBLIC_TIMELINE_CTIMESLIDERFILTERPOPUP_H

#include "Public/GuiVariant.h"

#include <QFrame>
#include <QList>

#include <vector>

class QCheckBox;
class QFormLayout;

KELO_WIDGET_NS_BEGIN

// The record-type filter of one row of the multi-row time line: an "All"
// box over one box per record type (time level), in two columns. The row
// shows what OK last applied; Cancel, or a click outside, puts back the
// boxes of that selection.
class CTimeSliderFilterPopup : public QFrame {
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget* parent = nullptr);

    void AddFilter(const QIcon& icon, const QString& caption, int level);
    void ClearFilter();
    // True while the form holds only the "All" box.
    bool IsEmpty() const;

    QCheckBox* GetAllBox() const { return m_allBox; }
    // In the order they were added, as are the levels OK sends.
    QList<QCheckBox*> GetFilterBoxes() const;
    QList<int> GetSelection() const { return m_selection; }

signals:
    void SignalFilter(QList<int> levels);

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RecheckSelection();

    QFormLayout* m_formLayout = nullptr;
    QCheckBox* m_allBox = nullptr;
    struct Entry {
        QCheckBox* box;
        int level;
    };
    // A list, not a map keyed by the box: the order the entries were added is
    // the order the boxes and the levels sent keep.
    std::vector<Entry> m_entries;
    QList<int> m_selection;
};

KELO_WIDGET_NS_END

#endif
