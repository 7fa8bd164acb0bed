#ifndef KELO_UI_RESOURCEMODEL_CLOCATIONCOMBOBOX_H
#define KELO_UI_RESOURCEMODEL_CLOCATIONCOMBOBOX_H

#include <QRect>

#include "Public/ComboBox/CComboBox.h"

class CFilterViewContainer;
class QAbstractItemView;

// A combo box whose drop-down is a searchable tree panel. The tree's model
// goes to the panel's view only: what the box itself shows is the derived
// class's business.
class CLocationComboBox : public CComboBox {
    Q_OBJECT

public:
    explicit CLocationComboBox(QWidget* parent = nullptr);

    // Owned; a replaced panel is deleted. Null is ignored.
    void SetViewContainer(CFilterViewContainer* container);
    CFilterViewContainer* ViewContainer() const { return m_pContainer; }
    // -1 for a size computed when the panel opens.
    void SetViewSize(int width, int height);
    // The panel's width alone; its height stays as set.
    void SetViewWidth(int width) { m_iViewWidth = width; }

    void setModel(QAbstractItemModel* model);
    QAbstractItemView* view() const;
    QAbstractItemModel* model() const;

    void showPopup() override;
    void hidePopup() override;

    // Whether a press at the point (box coordinates) would open the panel.
    bool IsOpeningPress(const QPoint& pos) const;

    // Where the panel goes on a screen's available area: under the anchor
    // (the box's bottom-left, 2 pixels up, on screen) or, when it does not
    // fit there and there is more room above, above the box's top; kept
    // inside the screen sideways. A fixed width or height (-1 for none)
    // replaces the fitted one without moving the panel.
    static QRect PopupGeometry(const QRect& screen, const QPoint& anchor, int boxTop, int boxWidth, int contentHeight,
                               int fixedWidth, int fixedHeight);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int ContentHeight() const;
    bool IsArrowPress(const QPoint& pos) const;

    CFilterViewContainer* m_pContainer = nullptr;
    int m_iViewWidth = -1;
    int m_iViewHeight = -1;
};

#endif
