/*
 * Fills the start page's three icon lists from the page registry's table and turns clicks on them
 * into calls of ShowView. Each item carries its page type under Qt::UserRole: CreateIcons writes
 * it, ItemClicked reads it to open the page and OnItemEntered reads it to choose the tip. The
 * constructor's order matters: setupUi makes the lists, CreateIcons fills them, and FitIconsToFont
 * measures the finished labels. The three lists share one hover pointer, m_enteredItem, so at most
 * one icon is highlighted across them.
 */
#include "Frame/CControlPanelFrame.h"

#include "CViewStoregeManager.h"
#include "MainView/CMainViewContainer.h"
#include "Public/struFrameTypeData.h"

#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiUtility.h"

#include <QCoreApplication>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <QDebug>

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

#include "ui_pControlPanelClass.h"

using qKelo7310::struFrameTypeData;

namespace {

const QColor kItemBackground(204, 204, 204);
const QColor kEnteredBackground(171, 171, 171);

// The text goes into the markup unescaped, so a translation must not hold a bare < or &.
QString TipParagraph(const QString& text) {
    return QStringLiteral(
               "<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:13pt; font-weight:600; "
               "color:#467735;\">") +
           text + QStringLiteral("</span></p>\n");
}

}  // namespace

CControlPanelFrame::CControlPanelFrame(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_pControlPanelClass>()) {
    m_ui->setupUi(this);
    CreateIcons();
    FitIconsToFont();
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
CControlPanelFrame::~CControlPanelFrame() = default;

int CControlPanelFrame::GetType() { return struFrameTypeData::ControlPanel; }

// Meant to run once, from the constructor: a second call would append each icon again and double
// the connections, so that one click would run ItemClicked twice. Without a table it returns
// before connecting anything, and the lists stay empty.
void CControlPanelFrame::CreateIcons() {
    const FieldInfo* row = Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetFieldInfos(0);
    if (row == nullptr) {
        return;
    }
    // The window title serves as the translation context, so a changed title also changes which
    // translations are found. The array is named because translate gets a bare pointer into it.
    const QByteArray context = qKelo7310::GetWindowTitle().toLatin1();
    // The table has no count; a row of type -1 ends it. Type 7 goes to the operation list, 8 to
    // the management list and 13 to the configuration list, while a type outside 2 to 14, such as
    // this page's own 1, gets no icon.
    for (; row->type != -1; ++row) {
        QListWidget* list = nullptr;
        if (row->type >= 2 && row->type <= 7) {
            list = m_ui->pOperationLWidget;
        } else if (row->type >= 8 && row->type <= 12) {
            list = m_ui->pManagementLWidget;
        } else if (row->type == 13 || row->type == 14) {
            list = m_ui->pConfigLWidget;
        } else {
            continue;
        }
        const QByteArray source = row->itemText.toLocal8Bit();
        const QString text = QCoreApplication::translate(context.constData(), source.constData());
        // Constructing the item with the list appends it and makes the list its owner, so icons
        // appear in table order.
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::DecorationRole, QIcon(QStringLiteral(":/images/ControlPanel/") + row->itemIcon));
        item->setData(Qt::DisplayRole, text);
        item->setData(Qt::ToolTipRole, text);
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignHCenter));
        // Replaces the default flags, which would also allow dragging the icon.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, row->type);
    }
    for (CListWidget* list : {m_ui->pOperationLWidget, m_ui->pManagementLWidget, m_ui->pConfigLWidget}) {
        connect(list, &QListWidget::itemClicked, this, &CControlPanelFrame::ItemClicked);
        connect(list, &CListWidget::LeaveWidget, this, &CControlPanelFrame::OnLeveWidget);
        connect(list, &QListWidget::itemEntered, this, &CControlPanelFrame::OnItemEntered);
    }
}

// Cells only ever grow, since both maxima start from the current grid size. Running it again with
// the same font and labels therefore changes nothing.
void CControlPanelFrame::FitIconsToFont() {
    for (CListWidget* list : {m_ui->pOperationLWidget, m_ui->pManagementLWidget, m_ui->pConfigLWidget}) {
        const QSize form = list->gridSize();
        QStyleOptionViewItem option;
        // Built by hand to match how the view lays out an icon above wrapped, centred text, so
        // that the delegate's size hint fits what is drawn.
        option.initFrom(list);
        option.font = list->font();
        option.fontMetrics = list->fontMetrics();
        option.decorationSize = list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Top;
        option.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        option.features =
            QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        // The widest word decides the width, the wrapped lines at that width
        // the height.
        int width = form.width();
        // A word cannot wrap, so the longest one sets the least width. With a spacing of 5, a word
        // 90 pixels wide needs a cell of 100.
        for (int row = 0; row < list->count(); ++row) {
            for (const QString& word : list->item(row)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                width = std::max(width, list->fontMetrics().horizontalAdvance(word) + 2 * list->spacing());
            }
        }
        int height = form.height();
        for (int row = 0; row < list->count(); ++row) {
            // The width must be final by now, because it decides where labels wrap. The height is
            // left open so that the hint can report all lines.
            option.rect = QRect(0, 0, width, QWIDGETSIZE_MAX);
            const QModelIndex index = list->model()->index(row, 0);
            height = std::max(height, list->itemDelegate(index)->sizeHint(option, index).height() + list->spacing());
        }
        if (width == form.width() && height == form.height()) {
            continue;
        }
        list->setGridSize(QSize(width, height));
        // The form leaves room for one row of cells beside the frame.
        list->setMaximumHeight(list->maximumHeight() + height - form.height());
        // Uses the maximum just raised above, so the minimum cannot exceed it. A list fixed at 100
        // whose cells grow from 80 to 96 ends with both limits at 116.
        list->setMinimumHeight(std::min(list->minimumHeight() + height - form.height(), list->maximumHeight()));
    }
}

// Opens the clicked icon's page. Only the main view needs a check first; other types go straight
// to ShowView.
void CControlPanelFrame::ItemClicked(QListWidgetItem* pItem) {
    if (pItem == nullptr) {
        return;
    }
    CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    int type = pItem->data(Qt::UserRole).toInt();
    if (type == struFrameTypeData::MainView) {
        // The icon stands for the main view in general, so its type is replaced by the one the
        // registry reports before the container is asked and the view is shown.
        type = registry->GetRealMainViewType();
        qDebug() << "==kjd== CControlPanelFrame::ItemClicked MAINVIEW GetRealMainViewType = " << type;
        CMainViewContainer* container = Kelo7310::CSingleton<CMainViewContainer>::Instance();
        bool blocked = false;
        if (!container->CanOpenMainView(type, blocked)) {
            // Any answer other than 1 leaves the running cycles and the current page as they are.
            if (CWarningDlg::CheckMessageInfo(
                    QCoreApplication::translate("CControlPanelFrame", "Information"),
                    QCoreApplication::translate("CControlPanelFrame",
                                                "This operation will stop all cycle preview, do you want continue?"),
                    this) != 1) {
                return;
            }
            // The cycles have to stop before ShowView below opens the view that they were
            // blocking.
            container->StopAllCycle();
        }
    }
    registry->ShowView(type);
}

// The old icon is reset before the new one is coloured, so entering the same icon twice still ends
// highlighted. A null item clears the highlight but leaves the last tip standing.
void CControlPanelFrame::OnItemEntered(QListWidgetItem* pItem) {
    if (m_enteredItem != nullptr) {
        m_enteredItem->setBackground(QBrush(kItemBackground));
    }
    m_enteredItem = pItem;
    if (pItem == nullptr) {
        return;
    }
    pItem->setBackground(QBrush(kEnteredBackground));
    QString headline;
    QString second;
    // A headline that ends in a space runs on in the second paragraph. A type without a case
    // leaves both texts empty, which blanks the tip.
    switch (pItem->data(Qt::UserRole).toInt()) {
        case struFrameTypeData::MainView:
            headline = tr("Main View: Live view and playback; realize video operations ");
            second = tr("(e.g., picture capture, recording, PTZ control, etc.).");
            break;
        case struFrameTypeData::EmapView:
            headline = tr("Emap View: Manage and display Emap and hot spots; realize Emap operations ");
            second = tr("(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).");
            break;
        case struFrameTypeData::EventSearch:
            headline = tr("Event Search: Search and play back event record files; realize playback operation.");
            break;
        case struFrameTypeData::Playback:
            headline = tr("Playback: Search and play back remote record files; realize playback operation.");
            break;
        case struFrameTypeData::CameraImport:
            headline = tr("Camera Import: Add, modify and delete groups; import/export camera.");
            break;
        case struFrameTypeData::LocalLog:
            headline = tr("Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).");
            break;
        case struFrameTypeData::UserManagement:
            headline = tr("User Management: Add, modify and delete the user.");
            second = tr("Assign operating permission to each user.");
            break;
        case struFrameTypeData::DeviceManagement:
            headline = tr("DVR Management: Add, modify and delete the encoding device; configure parameters ");
            second = tr("(e.g., network, alarm input/output, HDD, etc.) of the added device.");
            break;
        case struFrameTypeData::StorageServer:
            headline = tr("NVR Management: Add, modify and delete the storage server; configure parameters ");
            second = tr("(e.g., record schedule, network, HDD, etc.) of the added storage server.");
            break;
        case struFrameTypeData::StreamMediaServer:
            headline = tr("Stream Media Server: Add, modify and delete the stream media server; configure parameters ");
            second = tr("(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.");
            break;
        case struFrameTypeData::CameraConfiguration:
            headline = tr("Camera Config: Configure camera parameters ");
            second = tr("(e.g., image quality, record schedule, motion detection, etc.).");
            break;
        case struFrameTypeData::SystemOption:
            headline = tr("Configure the general parameters ");
            second = tr("(e.g., saving path of files, alarm sound, Email, etc.).");
            break;
        default:
            break;
    }
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">\n");
    html += TipParagraph(headline);
    // Event search has a headline only and gets one paragraph; the main view gets two.
    if (!second.isEmpty()) {
        html += TipParagraph(second);
    }
    html += QStringLiteral("</body></html>");
    // Set outright so that the label does not have to guess the format from the text.
    m_ui->pTipLabel->setTextFormat(Qt::RichText);
    m_ui->pTipLabel->setText(html);
}

void CControlPanelFrame::OnLeveWidget() {
    // The last icon stays highlighted until the mouse enters another one.
    if (m_enteredItem != nullptr) {
        // Only the colour is applied again; the tip also stays. Before the first hover the pointer
        // is null and nothing happens.
        m_enteredItem->setBackground(QBrush(kEnteredBackground));
    }
}
