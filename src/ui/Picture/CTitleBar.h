#ifndef KELO_UI_CTITLEBAR_H
#define KELO_UI_CTITLEBAR_H

#include <QFrame>
#include <QIcon>
#include <QMap>
#include <QString>

class CPushButton;
class QHBoxLayout;
class QLabel;

// The title row of one group of the grouped picture panel: an information
// button, the group's name, the owner's buttons and the fold button. It
// reports its clicks with the group's id; the panel decides what they do.
class CTitleBar : public QFrame {
    Q_OBJECT

public:
    CTitleBar(const QString& name, unsigned int groupId, QWidget* parent = nullptr);

    unsigned int GetLsh() const { return m_uLsh; }
    // A bar is reused for another group page after page.
    void SetLsh(unsigned int groupId) { m_uLsh = groupId; }
    // Inserted before the fold button; a later button of the same id takes
    // over the id.
    void AddButton(int id, QString text, QString toolTip, QIcon icon);
    void SetButtonEnabled(int id, bool enabled);
    void UpdateExpandBtn(bool expanded);
    void SetTitleName(const QString& name);

    CPushButton* Button(int id) const { return m_buttons.value(id, nullptr); }
    CPushButton* ExpandButton() const { return m_pExpandBtn; }
    CPushButton* ExInfoButton() const { return m_pExInfoButton; }
    QLabel* NameLabel() const { return m_pName; }

signals:
    void SignalBtnClicked(int buttonId, unsigned int groupId);
    void SignalDbClicked(unsigned int groupId);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();

public slots:
    void OnBtnClicked();
    void OnUpdateExinfoBtnTips(unsigned int groupId, const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    unsigned int m_uLsh = 0;
    QLabel* m_pName = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpandBtn = nullptr;
    CPushButton* m_pExInfoButton = nullptr;
    QMap<int, CPushButton*> m_buttons;
};

#endif
