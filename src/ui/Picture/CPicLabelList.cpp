/*
 * Splits a picture list into pages that fit the widget and builds the cells of one page on
 * request. Ids, paths and tips are parallel lists matched by index, so additions and removals
 * change them together. DoPaging turns the ids into a plan and emits SignalSetPageInfo; ShowPage
 * then replaces the cells from that plan. A press reaches the cell first, whose signal records it
 * in m_pClickedLabel, and then this widget, which selects the cell and starts the rubber band.
 */
#include "Picture/CPicLabelList.h"

#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>

#include <algorithm>
#include <memory>

#include "Picture/CPicDataModel.h"
#include "Picture/CPicLabel.h"

namespace {
constexpr int kPicListSpacing = 5;
}

CPicLabelList::CPicLabelList(unsigned int pictureWidth, unsigned int pictureHeight, QWidget* parent)
    : QFrame(parent), m_uiPicWidth(pictureWidth), m_uiPicHeight(pictureHeight) {
    setObjectName(QStringLiteral("CPicLabelList"));
}

CPicLabelList::~CPicLabelList() = default;

void CPicLabelList::SetModel(CPicDataModel* model) { m_pModel = model; }

QList<unsigned int> CPicLabelList::AddPics(const QList<QString>& paths) {
    // Ids start at 1 in an empty list and go on from the last entry, so deleting the last picture
    // frees its id for the next one added.
    const unsigned int last = m_listPicLsh.isEmpty() ? 0 : m_listPicLsh.last();
    for (int i = 0; i < paths.size(); ++i) {
        const unsigned int id = last + 1 + static_cast<unsigned int>(i);
        m_listPicLsh.append(id);
        m_listPicPath.append(paths[i]);
        // Once tips were set, new pictures get an empty one to hold the indexes in step.
        if (!m_listTips.isEmpty()) {
            m_listTips.append(QString());
        }
        if (m_pModel != nullptr) {
            m_pModel->AddItem(id, std::make_shared<CDataItem>());
        }
    }
    m_iPicNum = m_listPicLsh.size();
    DoPaging();
    return m_listPicLsh;
}

bool CPicLabelList::DelPics(QList<unsigned int> ids) {
    if (ids.isEmpty()) {
        return true;
    }
    for (unsigned int id : ids) {
        const int k = m_listPicLsh.indexOf(id);
        if (k < 0) {
            qDebug().noquote() << QStringLiteral("PicLsh %1 is not existed.").arg(id);
            continue;
        }
        m_listPicLsh.removeAt(k);
        m_listPicPath.removeAt(k);
        if (k < m_listTips.size()) {
            m_listTips.removeAt(k);
        }
        if (m_pModel != nullptr) {
            m_pModel->DelItem(id);
        }
    }
    // All cells go, even when no id was found; the next ShowPage call builds them again.
    ClearShownPage();
    m_iPicNum = m_listPicLsh.size();
    DoPaging();
    return true;
}

void CPicLabelList::DoPaging() {
    if (m_iPicNum == 0) {
        return;
    }
    const int width = this->width();
    const int height = this->height();
    m_iLastWidth = width;
    m_iLastHeight = height;
    // Below this size the earlier plan stays in force. Past it at least one row and one column
    // fit, so perPage can't be zero in the division.
    if (width < static_cast<int>(m_uiPicWidth) + 10 || height < static_cast<int>(m_uiPicHeight) + kPicListSpacing) {
        return;
    }
    // With cells of 82 x 62 in a list of 450 x 140, 140 / 67 gives 2 rows and 450 / 87 gives 5
    // columns; 23 pictures at 10 a page need (23 + 9) / 10 = 3 pages.
    const int rows = height / (static_cast<int>(m_uiPicHeight) + kPicListSpacing);
    const int columns = width / (static_cast<int>(m_uiPicWidth) + kPicListSpacing);
    const int perPage = rows * columns;
    const int pages = std::max(1, (m_iPicNum + perPage - 1) / perPage);

    m_listPageInfo.clear();
    for (int page = 0; page < pages; ++page) {
        tagPicGroupInfo info;
        info.uiPageNum = static_cast<unsigned int>(page + 1);
        info.listPicLsh = m_listPicLsh.mid(page * perPage, perPage);
        info.iPicNum = info.listPicLsh.size();
        info.iColumnNum = columns;
        info.iRowNum = (info.iPicNum + columns - 1) / columns;
        m_listPageInfo.append(info);
    }
    m_uiPageCount = static_cast<unsigned int>(pages);
    if (m_uiCurPage > m_uiPageCount) {
        m_uiCurPage = m_uiPageCount;
    }
    emit SignalSetPageInfo(m_uiPageCount, m_uiCurPage);
}

void CPicLabelList::ClearShownPage() {
    // At once: a deferred deletion would leave the old cells under the new
    // ones until the event loop ran.
    qDeleteAll(m_listLabels);
    m_listLabels.clear();
    // These two point into the deleted cells and must not outlast them.
    m_pClickedLabel = nullptr;
    m_listCtrlSelected.clear();
    // The grid has to go before ShowPage calls setLayout, which refuses a widget that still has
    // one. Deleting it also frees its spacers.
    delete m_pGridLayout;
    m_pGridLayout = nullptr;
}

void CPicLabelList::OnShowPage(unsigned int page) { ShowPage(page); }

void CPicLabelList::ShowPage(unsigned int page) {
    // An emptied list keeps its last plan, whose ids are gone.
    if (page == 0 || page > m_uiPageCount || m_iPicNum == 0 ||
        page > static_cast<unsigned int>(m_listPageInfo.size())) {
        return;
    }
    ClearShownPage();
    m_uiCurPage = page;
    const tagPicGroupInfo& info = m_listPageInfo[static_cast<int>(page) - 1];
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setSpacing(kPicListSpacing);
    const int columns = std::max(1, info.iColumnNum);
    for (int i = 0; i < info.listPicLsh.size(); ++i) {
        const unsigned int id = info.listPicLsh[i];
        const int k = m_listPicLsh.indexOf(id);
        auto* label = new CPicLabel(this);
        m_listLabels.append(label);
        connect(label, &CPicLabel::SignalDoubleClicked, this, &CPicLabelList::SignalLabelDbClicked);
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::SignalLabelClicked);
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CPicLabelList::OnPicLabelClicked);
        label->PutPicture(id, k >= 0 ? m_listPicPath[k] : QString());
        label->setFixedSize(static_cast<int>(m_uiPicWidth), static_cast<int>(m_uiPicHeight));
        const int row = i / columns;
        const int column = i % columns;
        m_pGridLayout->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignTop);
        if (k >= 0 && k < m_listTips.size()) {
            label->setToolTip(m_listTips[k]);
        }
        // Stretching spacers after each row and below the last one take the spare room, so the
        // cells stay packed at the top left. With 7 pictures in 5 columns the lower one lands in
        // row 7 / 5 + 1 = 2, under rows 0 and 1.
        const bool lastOfRow = column == columns - 1;
        const bool lastOfPage = i == info.listPicLsh.size() - 1;
        if (lastOfRow || lastOfPage) {
            m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row,
                                   column + 1);
        }
        if (lastOfPage) {
            m_pGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                                   info.listPicLsh.size() / columns + 1, 0);
        }
    }
    setLayout(m_pGridLayout);
    // Children added to a widget already on screen stay hidden until shown.
    for (CPicLabel* label : m_listLabels) {
        label->show();
    }
}

QList<unsigned int> CPicLabelList::GetSelectedPics(CPicDataModel* out) const {
    if (out != nullptr) {
        out->ClearAll();
    }
    QList<unsigned int> ids;
    for (CPicLabel* label : m_listLabels) {
        if (!label->IsSelected()) {
            continue;
        }
        ids.append(label->GetPicLsh());
        if (out != nullptr && m_pModel != nullptr) {
            // An id the model doesn't hold goes in with a null item.
            out->AddItem(label->GetPicLsh(), m_pModel->GetItem(label->GetPicLsh()));
        }
    }
    return ids;
}

void CPicLabelList::SetLabelTips(const QList<QString>& tips) {
    m_listTips = tips;
    for (CPicLabel* label : m_listLabels) {
        const int k = m_listPicLsh.indexOf(label->GetPicLsh());
        // Cells beyond a shorter tip list keep the tooltip they had.
        if (k >= 0 && k < m_listTips.size()) {
            label->setToolTip(m_listTips[k]);
        }
    }
}

void CPicLabelList::SetNoSelectedPic() {
    for (CPicLabel* label : m_listLabels) {
        label->SetSelected(false);
    }
}

void CPicLabelList::SelectAllPics() {
    for (CPicLabel* label : m_listLabels) {
        label->SetSelected(true);
    }
}

// The pointers stay good only until the next ClearShownPage.
bool CPicLabelList::GetPicLabels(QList<CPicLabel*>* out) const {
    if (out == nullptr) {
        return false;
    }
    *out = m_listLabels;
    return true;
}

void CPicLabelList::SetShowStyle(const QString& style) { setStyleSheet(style); }

unsigned int CPicLabelList::GetFirstPicLsh() const {
    return m_listPicLsh.isEmpty() ? kNoPicture : m_listPicLsh.first();
}

unsigned int CPicLabelList::GetNextPicLsh(unsigned int id) const {
    const int k = m_listPicLsh.indexOf(id);
    if (k < 0 || k + 1 >= m_listPicLsh.size()) {
        return kNoPicture;
    }
    return m_listPicLsh[k + 1];
}

void CPicLabelList::SetPicSelected(unsigned int id) {
    if (!m_listPicLsh.contains(id)) {
        return;
    }
    // A picture on another page has no cell, so nothing happens for it.
    for (CPicLabel* label : m_listLabels) {
        if (label->GetPicLsh() == id && !label->IsSelected()) {
            label->SetSelected(true);
        }
    }
}

void CPicLabelList::OnPicLabelClicked() { m_pClickedLabel = qobject_cast<CPicLabel*>(sender()); }

void CPicLabelList::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Plans and announces only; the cells on show stay until ShowPage is called.
    DoPaging();
}

void CPicLabelList::paintEvent(QPaintEvent* event) {
    if (m_bDragging) {
        QPainter painter(this);
        painter.setPen(QPen(QBrush(Qt::yellow), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRect(QRect(m_ptStart, m_ptEnd));
    }
    QFrame::paintEvent(event);
}

void CPicLabelList::mousePressEvent(QMouseEvent* event) {
    m_bDragging = true;
    m_ptStart = event->pos();
    m_ptEnd = event->pos();
    // m_pClickedLabel may date from an earlier press, so its area is checked to tell a press in a
    // gap apart.
    const bool onClicked = m_pClickedLabel != nullptr && m_pClickedLabel->geometry().contains(event->pos());
    if (event->modifiers() == Qt::ControlModifier) {
        // Taken before the toggle below, so that a drag works from the selection as it was at the
        // press.
        m_listCtrlSelected.clear();
        for (CPicLabel* label : m_listLabels) {
            if (label->IsSelected()) {
                m_listCtrlSelected.append(label);
            }
        }
        if (onClicked) {
            m_pClickedLabel->SetSelected(!m_pClickedLabel->IsSelected());
        }
    } else if (onClicked && !m_pClickedLabel->IsSelected()) {
        m_pClickedLabel->SetSelected(true);
    }
}

void CPicLabelList::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bDragging) {
        return;
    }
    // Normalized, since a drag up or to the left gives a rectangle of negative size.
    const QRect band = QRect(m_ptStart, event->pos()).normalized();
    for (CPicLabel* label : m_listLabels) {
        label->SetSelected(band.intersects(label->geometry()));
    }
    // With Ctrl, cells selected at the press are inverted against the band: with 1 and 2 selected,
    // a band over 2 and 3 leaves 1 and 3 selected.
    if (event->modifiers() == Qt::ControlModifier) {
        for (CPicLabel* label : m_listCtrlSelected) {
            label->SetSelected(!band.intersects(label->geometry()));
        }
    }
    QPoint end = event->pos();
    // Limits the drawn corner only; the selection above uses the real position. In a list 450
    // wide, x 460 becomes 448 and x -5 becomes 0.
    end.setX(end.x() < 0 ? 0 : (end.x() > width() ? width() - 2 : end.x()));
    end.setY(end.y() < 0 ? 0 : (end.y() > height() ? height() - 2 : end.y()));
    m_ptEnd = end;
    update();
}

void CPicLabelList::mouseReleaseEvent(QMouseEvent* /*event*/) {
    m_bDragging = false;
    m_listCtrlSelected.clear();
    update();
}
