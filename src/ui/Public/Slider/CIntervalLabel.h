#ifndef KELO_UI_PUBLIC_SLIDER_CINTERVALLABEL_H
#define KELO_UI_PUBLIC_SLIDER_CINTERVALLABEL_H

#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "the interval labels are the program's");

#include <QLabel>
#include <QStringList>

KELO_WIDGET_NS_BEGIN

// A row of texts spread evenly under a slider: the first at the left edge,
// the last at the right, the others centred on their ticks.
class CIntervalLabel : public QLabel {
    Q_OBJECT

public:
    explicit CIntervalLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // A single text has no second tick to spread to; it is refused.
    void SetTickLabel(const QStringList& labels);
    int GetTickCount() const { return m_labels.size(); }
    QStringList GetTickLabels() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_labels;
};

KELO_WIDGET_NS_END

#endif
